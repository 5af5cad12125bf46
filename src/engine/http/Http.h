#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

// One exchange with a server. Letting go of it abandons the exchange.
struct HttpRequest {
  bool done = false;
  // The share of the answer that has arrived, 0..1.
  float progress = 0;
  // Why it failed, or empty. Any status but 2xx is a failure.
  std::string error;
  // 0 when no answer came.
  int status = 0;
  std::string body;
};

// The HTTP client. It never blocks the frame: requests move on, and become done, only when it is polled.
// Cookies last for the run.
class Http : public Service<Http> {
 public:
  // A request fails once no byte has moved for so long.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(10);

  Http();
  ~Http();

  std::shared_ptr<const HttpRequest> Fetch(const std::string& url);
  // The body is JSON. Each of `headers` is a line such as "Name: value".
  std::shared_ptr<const HttpRequest> Post(const std::string& url, std::string body,
                                          const std::vector<std::string>& headers = {});

  // Once a frame.
  void Poll();

  // Whether any request is in flight.
  bool Busy() const { return !transfers_.empty(); }
  // Blocks until none is, or until the limit has passed. For a simulated clock, and for the last moments of a run.
  void WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::hours(1));

 private:
  struct Transfer;

  std::shared_ptr<const HttpRequest> Start(std::unique_ptr<Transfer> transfer);

  void* multi_;
  void* share_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace wk
