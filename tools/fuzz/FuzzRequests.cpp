// Lines of "operation body", posted by account 1. The backend may refuse any of them, but never fail.

#include <filesystem>

#include "Fuzz.h"
#include "backend/Api.h"
#include "state/config/ContentLoader.h"

namespace wk {

void Fuzz(std::string_view input) {
  using namespace std::chrono;
  const std::filesystem::path database = std::filesystem::temp_directory_path() / "fuzzed-accounts.db";
  std::filesystem::remove(database);
  system_clock::time_point now(years(60));
  backend::Api api(BakedSettings(), {.database = database, .clock = [&now] { return now; }});
  const auto logIn = [&api] { return api.Answer("/api/login", WriteJson(GetLoginData{"fuzzer"}), ""); };

  const std::string session = logIn().session;
  while (!input.empty()) {
    const std::string path = "/api/" + Take(input, ' ');
    const backend::Api::Reply reply = api.Answer(path, Take(input, '\n'), session);
    Require(reply.status < 500, "the request is answered or refused");
    now += hours(7);
  }
  Require(logIn().status == 200, "the account can still be logged in to");
}

}  // namespace wk
