/*
 * Queues requests, sends them in order and repeats those that fail, until a final failure
 * disconnects. SendWebRequest lists a request in unanswered_ and queues its routine, RunQueue runs
 * the routines one after another, and WebRequest takes the request off the list once it is
 * answered. OnAppQuit sends what is left on it.
 */
#include "online/LoginManager.h"

#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/Digest.h"
#include "frame/SingletoneCanvasManager.h"

namespace wk {
namespace {

constexpr std::chrono::seconds kGraceOnQuit{2};

}  // namespace

void LoginManager::Awake() { ClaimPersistent(instance); }

void LoginManager::SendWebRequest(std::string link, std::string jsonData, Callback onComplete) {
  const auto request =
      std::make_shared<Request>(std::move(link), std::move(jsonData), std::move(onComplete), RandomToken());
  unanswered_.push_back(request);
  AddRequest(WebRequest(request));
}

Routine LoginManager::RunQueue(std::deque<Routine>* queue) {
  while (!disconnected_) {
    if (queue->empty()) {
      co_await NextFrame();
      continue;
    }
    Routine next = std::move(queue->front());
    queue->pop_front();
    // A routine of its own, so that its failure does not take the queue with it.
    const RoutineHandle running = StartRoutine(std::move(next));
    co_await running;
  }
}

void LoginManager::Attempt(Request& request) const {
  std::vector<std::string> headers;
  // SendWebRequest draws the number once, so each repeat of a request carries the same one. A
  // request built without a number, like the login, goes without the header.
  if (!request.number.empty()) headers.push_back(fmt::format("{}: {}", kRequestNumberHeader, request.number));
  request.attempt = Http::Get().Post(serverLink + request.link, request.jsonData, headers);
}

Routine LoginManager::WebRequest(std::shared_ptr<Request> request) {
  for (int attempt = 0; attempt < requestRepeatCount; ++attempt) {
    Attempt(*request);
    while (!request->attempt->done) co_await NextFrame();
    if (!request->attempt->error.empty()) {
      Log::Error("Request '{}' error: {}", request->link, request->attempt->error);
      continue;
    }

    Log::Info("Request '{}' success", request->link);
    std::erase(unanswered_, request);
    try {
      if (request->onComplete) request->onComplete(request->attempt->body);
      co_return;
    } catch (const std::exception& error) {
      // Playing on with half of the state read would post that half back over the whole.
      Log::Error("The answer to '{}' cannot be used: {}", request->link, error.what());
      // The backend did answer, so the remaining attempts are skipped and the connection is given
      // up.
      break;
    }
  }
  ConnectionError();
}

void LoginManager::Disconnect() {
  disconnected_ = true;
  StopAllRoutines();
}

void LoginManager::ConnectionError() {
  // Keeps the window from opening again, or at all after a deliberate Disconnect such as the one
  // for a deleted account.
  if (disconnected_) return;
  Disconnect();
  Log::Error("Connection error!");
  if (const auto overlay = SingletoneCanvasManager::instance) overlay->OpenPanel("No Connection Alert");
}

// No more frames will come, so what is still queued is sent from here. Its answers no longer matter.
void LoginManager::OnAppQuit() {
  if (disconnected_) return;
  Disconnect();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kGraceOnQuit;
  int failures = 0;
  while (!unanswered_.empty() && failures < requestRepeatCount && Clock::now() < deadline) {
    Request& request = *unanswered_.front();
    // The front request may already be under way from WebRequest; it is then waited for, not
    // posted a second time.
    if (!request.attempt) Attempt(request);
    // Rounded up, so that a last 0.4 ms waits 1 ms instead of none.
    Http::Get().WaitUntilIdle(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
    if (request.attempt->done && request.attempt->error.empty()) {
      unanswered_.pop_front();
      failures = 0;
    } else {
      // Without an attempt, the same request is posted afresh on the next pass. Only failures in a
      // row count towards the limit.
      request.attempt.reset();
      ++failures;
    }
  }
  if (!unanswered_.empty()) Log::Error("Quit with {} requests unanswered", unanswered_.size());
}

}  // namespace wk
