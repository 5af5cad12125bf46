/*
 * Runs an httplib server on a thread of its own, where one handler records each GET or POST, asks
 * the script for an answer and sends it whole or broken off. The handlers and the test share one
 * state: a mutex guards the requests, and an atomic flag frees stalled answers at the end.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "online/protocol/Endpoints.h"

namespace wk {

struct ScriptedServer::Running {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::vector<Request> requests;
  std::atomic<bool> stopping = false;
};

ScriptedServer::ScriptedServer(std::function<Answer(const Request&)> script) : running_(std::make_unique<Running>()) {
  Running* self = running_.get();
  const auto handle = [self, script](const httplib::Request& in, httplib::Response& out) {
    // Held while the script runs, so scripts run one at a time and must not call Requests(), which
    // takes the same lock.
    const std::lock_guard lock(self->mutex);
    self->requests.push_back({in.path, in.body, in.get_header_value("Content-Type"), in.get_header_value("Cookie"),
                              in.get_header_value(kRequestNumberHeader)});
    const Answer answer = script(self->requests.back());
    out.status = answer.status;
    if (!answer.cookie.empty()) out.set_header("Set-Cookie", answer.cookie);
    if (answer.fault == Fault::none) return out.set_content(answer.body, "text/plain");
    // The full length is announced but half is sent: of 10 bytes the client gets 5. Returning
    // false then makes httplib drop the connection.
    out.set_content_provider(answer.body.size(), "text/plain", [self, answer](size_t, size_t, httplib::DataSink& sink) {
      sink.write(answer.body.data(), answer.body.size() / 2);
      if (answer.fault == Fault::stall) self->stopping.wait(false);
      return false;
    });
  };
  self->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  self->port = self->server.bind_to_any_port("127.0.0.1");
  self->thread = std::thread([self] { self->server.listen_after_bind(); });
  while (!self->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // Must come before the stop and the join, which would otherwise wait for a stalled answer
  // forever.
  running_->stopping = true;
  running_->stopping.notify_all();
  running_->server.stop();
  running_->thread.join();
}

std::string ScriptedServer::Address() const { return "http://127.0.0.1:" + std::to_string(running_->port); }

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
  const std::lock_guard lock(running_->mutex);
  return running_->requests;
}

}  // namespace wk
