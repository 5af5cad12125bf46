#pragma once

#include <string>
#include <string_view>

#include "backend/AccountStore.h"
#include "backend/Backend.h"
#include "backend/Operations.h"

namespace wk::backend {

// Turns a posted request into its reply: reads it, checks who sent it, and runs it on the stored account.
// It knows nothing of sockets, and any thread may call it.
class Api {
 public:
  struct Reply {
    int status = kOk;
    // JSON, or on failure a line that says why.
    std::string body;
    // After a login: the secret that the account's later requests must bring.
    std::string session;
  };

  Api(const Settings& settings, const Backend::Options& options);

  // `requestNumber` is the same for every attempt of one request, or empty.
  Reply Answer(const std::string& path, std::string_view body, std::string_view session,
               std::string_view requestNumber = {});

 private:
  Reply Login(std::string_view body);
  std::string Run(const Operations::Call& call, std::string_view session, std::string_view requestNumber,
                  const std::string& keptRequest);
  DateTime Now() const;
  Visit Open(int id, Account& account) const;

  const Settings& settings_;
  const Backend::Options options_;
  const Endpoints paths_;
  const Operations operations_;
  AccountStore store_;
};

}  // namespace wk::backend
