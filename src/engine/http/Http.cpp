/*
 * Carries out HTTP requests on the caller's thread through libcurl's multi interface. Fetch and
 * Post prepare a transfer and hand it to Start, which begins sending and gives the caller a shared
 * request to watch. Poll has to be called again and again: it moves the data, fills in results and
 * drops transfers that are done or that nobody watches any more.
 */
#include "engine/http/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>

namespace wk {
namespace {

using Clock = std::chrono::steady_clock;

// Loopback, and whatever the environment exempts from its proxy.
std::string HostsWithoutProxy() {
  std::string hosts = "localhost,127.0.0.1,127.0.0.0/8,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    const char* exempt = std::getenv(name);
    if (!exempt || !*exempt) continue;
    // A lone * exempts every host but works only as the whole list, so it is returned by itself.
    // Otherwise a value such as intranet is added after the loopback names.
    return std::string_view(exempt) == "*" ? exempt : hosts + "," + exempt;
  }
  return hosts;
}

}  // namespace

// Curl keeps pointers to this object and its error buffer, so it must stay at one address; it is
// therefore held by unique_ptr.
struct Http::Transfer {
  explicit Transfer(const std::string& url) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  }

  ~Transfer() {
    // The easy handle leaves the multi handle before it is freed, and the header list goes last
    // because the easy handle refers to it.
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    static_cast<Transfer*>(self)->request->body.append(bytes, count);
    // Any other number would make curl abort the transfer.
    return count;
  }

  curl_off_t Count(CURLINFO which) const {
    curl_off_t count = 0;
    curl_easy_getinfo(easy, which, &count);
    return count;
  }

  void NoteProgress() {
    const curl_off_t received = Count(CURLINFO_SIZE_DOWNLOAD_T);
    const curl_off_t expected = Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // The expected length is -1 when it is unknown, and progress then keeps its value. 512 of 2048
    // bytes give 0.25.
    if (expected > 0) request->progress = static_cast<float>(received) / static_cast<float>(expected);
    const curl_off_t moved = received + Count(CURLINFO_SIZE_UPLOAD_T);
    if (moved != bytesMoved) lastMovement = Clock::now();
    bytesMoved = moved;
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    request->status = static_cast<int>(status);
    request->done = true;
    if (result != CURLE_OK) {
      request->error = *errorText ? errorText : curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      const std::string_view body = request->body;
      // Quotes only the first line of the body, up to 200 characters, as in "HTTP 404 No such
      // page".
      request->error = fmt::format("HTTP {} {:.200}", status, body.substr(0, body.find_first_of("\r\n")));
    } else {
      request->progress = 1;
    }
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  std::string upload;
  char errorText[CURL_ERROR_SIZE] = "";
  curl_off_t bytesMoved = 0;
  Clock::time_point lastMovement = Clock::now();
  std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
};

Http::Http() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  share_ = curl_share_init();
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

Http::~Http() {
  // Transfers use both the multi handle and the share, so they go before either is cleaned up.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_share_cleanup(share_);
  curl_global_cleanup();
}

std::shared_ptr<const HttpRequest> Http::Fetch(const std::string& url) {
  auto transfer = std::make_unique<Transfer>(url);
  curl_easy_setopt(transfer->easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer->easy, CURLOPT_MAXREDIRS, 8L);
  return Start(std::move(transfer));
}

std::shared_ptr<const HttpRequest> Http::Post(const std::string& url, std::string body,
                                              const std::vector<std::string>& headers) {
  auto transfer = std::make_unique<Transfer>(url);
  transfer->upload = std::move(body);
  transfer->headers = curl_slist_append(nullptr, "Content-Type: application/json");
  for (const std::string& header : headers) transfer->headers = curl_slist_append(transfer->headers, header.c_str());
  curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload.size()));
  // Curl does not copy the body, which is why the transfer holds it. The size is given because a
  // zero byte would otherwise end it.
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->upload.c_str());
  return Start(std::move(transfer));
}

std::shared_ptr<const HttpRequest> Http::Start(std::unique_ptr<Transfer> transfer) {
  curl_easy_setopt(transfer->easy, CURLOPT_SHARE, share_);
  // An empty name turns cookies on without reading any file.
  curl_easy_setopt(transfer->easy, CURLOPT_COOKIEFILE, "");
  transfer->multi = multi_;
  curl_multi_add_handle(multi_, transfer->easy);
  // Sending at once lets the answer be here by the next frame. On loopback one turn connects and the next sends.
  int running = 0;
  for (int turn = 0; turn < 2; ++turn) curl_multi_perform(multi_, &running);
  return transfers_.emplace_back(std::move(transfer))->request;
}

void Http::Poll() {
  if (!Busy()) return;
  int remaining = 0;
  curl_multi_perform(multi_, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
  for (const auto& transfer : transfers_) {
    if (transfer->request->done) continue;
    transfer->NoteProgress();
    if (Clock::now() - transfer->lastMovement > stallTimeout) transfer->Finish(CURLE_OPERATION_TIMEDOUT);
  }
  // A count of 1 means that the caller has let go of the request, which cancels it. This comes
  // after the message loop because removing a handle invalidates its messages.
  std::erase_if(transfers_, [](const auto& each) { return each->request->done || each->request.use_count() == 1; });
}

void Http::WaitUntilIdle(std::chrono::milliseconds limit) {
  constexpr int kLongestSleepMilliseconds = 20;
  const Clock::time_point deadline = Clock::now() + limit;
  for (Poll(); Busy() && Clock::now() < deadline; Poll()) {
    // Wakes on network activity or after 20 ms, so stalls and the deadline are still checked when
    // nothing arrives.
    curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

}  // namespace wk
