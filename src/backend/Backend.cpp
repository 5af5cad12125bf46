/*
 * Serves HTTP for the game: posted requests under /api/ go to Api, and files under /bundles/ are
 * read from a folder. The constructor sets up the routes and limits, binds the port and starts a
 * thread that accepts connections, and it returns only when the server is running. For a post,
 * Answer reads the body within a size limit, takes the session from the cookie, asks Api and
 * writes JSON or a line of plain text. The library calls the handlers from a pool of threads,
 * which all share one Api.
 */
#include "backend/Backend.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "backend/Api.h"

namespace wk {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t kLargestBody = 16 * 1024;
constexpr std::string_view kCookie = "session=";

// A connection holds a thread for as long as it is open.
constexpr std::size_t kEmbeddedThreads = 4;
constexpr std::size_t kDedicatedThreads = 128;
constexpr std::size_t kDedicatedRequestsPerConnection = 10'000;

// For failures: the client gets a readable line of text here, where a success carries JSON.
void SendLine(Response& response, int status, const std::string& line) {
  response.status = status;
  response.set_content(line + "\n", "text/plain; charset=utf-8");
}

// The added "; " lets the label match only at the start of a cookie's name, even for the first
// cookie. From "a=1; session=abc; b=2" this takes "abc", while "xsession=abc" gives nothing. When
// the session comes last, the search for ';' finds no end and substr runs to the end of the text.
std::string SessionOf(const Request& request) {
  const std::string cookies = "; " + request.get_header_value("Cookie");
  const std::string label = fmt::format("; {}", kCookie);
  const std::size_t found = cookies.find(label);
  if (found == std::string::npos) return "";
  const std::size_t start = found + label.size();
  return cookies.substr(start, cookies.find(';', start) - start);
}

// The library's own limit does not cover chunked or compressed bodies.
std::optional<std::string> ReadBody(const Request& request, Response& response, const httplib::ContentReader& reader) {
  std::string body;
  // Without either header the request has no body, so it counts as empty and the reader is not
  // called.
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
  // Returning false stops the reader, so an endless body costs no more memory than the limit and
  // one piece. Exactly 16384 bytes still pass; 16385 do not. Multipart forms are turned down
  // before any reading.
  const bool whole = !request.is_multipart_form_data() && reader([&](const char* bytes, std::size_t count) {
    return body.append(bytes, count).size() <= kLargestBody;
  });
  if (whole) return body;

  // Part of the body may still be on the connection, where it would be taken for the next request.
  response.set_header("Connection", "close");
  // The library sets this status when its own limit stops the reading; the size tells when the
  // check above did.
  if (response.status == backend::kTooLarge || body.size() > kLargestBody) {
    SendLine(response, backend::kTooLarge, fmt::format("The body is longer than {} bytes", kLargestBody));
  } else {
    SendLine(response, backend::kBadRequest, "The body could not be read as JSON");
  }
  return std::nullopt;
}

}  // namespace

struct Backend::Server {
  Server(const Settings& settings, const Options& options) : api(settings, options), bundles(options.bundles) {
    // Taking a ContentReader leaves the body unread until ReadBody asks for it, which is what lets
    // ReadBody apply its limit.
    http.Post(R"(/api/\w{1,64})", [this](const Request& request, Response& response,
                                         const httplib::ContentReader& reader) { Answer(request, response, reader); });
    // No name that fits this pattern can lead out of the folder.
    http.Get(R"(/bundles/((?:Test/)?[\w-]{1,64}(?:\.manifest)?))",
             [this](const Request& request, Response& response) { SendBundle(request.matches[1], response); });
    // Also runs for failures that the handlers have already explained, so a filled body is left as
    // it is.
    http.set_error_handler([](const Request&, Response& response) {
      if (!response.body.empty()) return;
      SendLine(response, response.status,
               response.status == backend::kNotFound ? "There is nothing here" : "Request refused");
    });
    http.set_payload_max_length(kLargestBody);
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(options.dedicated ? kDedicatedRequestsPerConnection : 1);
    // The library takes ownership of the pool.
    http.new_task_queue = [threads = options.dedicated ? kDedicatedThreads : kEmbeddedThreads] {
      return new httplib::ThreadPool(threads);
    };
  }

  // Returns the port really bound: port 0 may give 41234, while port 8080 gives 8080 or throws.
  // The options callback also notes the socket, since the library does not hand it out and the
  // second listen call needs it.
  int Bind(const std::string& host, int port) {
    // Unlike the library's default, this does not let two servers share a port.
    http.set_socket_options([this](int socket) {
      const int yes = 1;
      // Lets a restarted server bind again while old connections to the port are still winding
      // down.
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      listener = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", host, port));
    // The library is built with a backlog of five.
    ::listen(listener, SOMAXCONN);
    return bound;
  }

  void Answer(const Request& request, Response& response, const httplib::ContentReader& reader) {
    const std::optional<std::string> body = ReadBody(request, response, reader);
    if (!body) return;
    const backend::Api::Reply reply =
        api.Answer(request.path, *body, SessionOf(request), request.get_header_value(kRequestNumberHeader));
    if (reply.status != backend::kOk) return SendLine(response, reply.status, reply.body);
    // Only a login fills the session, so other replies leave the client's cookie alone.
    if (!reply.session.empty()) {
      response.set_header("Set-Cookie", fmt::format("{}{}; HttpOnly; SameSite=Strict", kCookie, reply.session));
    }
    response.set_content(reply.body, "application/json");
  }

  void SendBundle(const std::string& name, Response& response) const {
    if (!std::filesystem::is_regular_file(bundles / name))
      return SendLine(response, backend::kNotFound, "No such bundle");
    response.body = ReadFileIfPresent(bundles / name).value();
    response.set_header("Content-Type", "application/octet-stream");
  }

  backend::Api api;
  const std::filesystem::path bundles;
  httplib::Server http;
  int listener = -1;
  std::thread thread;
};

// Bind runs while the address is being built, so that the address names the real port. If it
// throws, no thread has been started yet and there is nothing to join.
Backend::Backend(const Settings& settings, const Options& options)
    : server_(std::make_unique<Server>(settings, options)),
      address_(fmt::format("http://{}:{}", options.host, server_->Bind(options.host, options.port))) {
  server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
  // Stopping a server that is not yet running has no effect.
  while (!server_->http.is_running()) std::this_thread::yield();
}

// The order matters: join waits for the accepting loop, which ends only after stop. Destroying the
// thread unjoined would end the program.
Backend::~Backend() {
  server_->http.stop();
  server_->thread.join();
}

}  // namespace wk
