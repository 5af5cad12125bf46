#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wk {

// A real HTTP server on a loopback port that answers as a test tells it to, and remembers what it was sent.
class ScriptedServer {
 public:
  struct Request {
    std::string path, body, contentType, cookie, requestNumber;
  };
  enum class Fault { none, stall, cut };
  struct Answer {
    std::string body;
    int status = 200;
    std::string cookie;
    // Both faults send half of the body first.
    Fault fault = Fault::none;
  };

  // The script runs on the server's threads.
  explicit ScriptedServer(std::function<Answer(const Request&)> script);
  ~ScriptedServer();

  std::string Address() const;
  std::vector<Request> Requests() const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace wk
