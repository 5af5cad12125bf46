/*
 * Measures how fast a server takes writes, in two phases that each run on all connections at once.
 * The first makes the accounts and keeps each one's id and cookie in the client that made it; the
 * second needs these, as it writes balances to them until a shared deadline. A client is used by
 * one thread at a time, so its latencies need no lock, and they are merged once the threads are
 * done.
 */
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <future>

#include "bench/Benchmarks.h"
#include "bench/Timings.h"
#include "engine/core/Random.h"
#include "engine/records/Json.h"
#include "engine/storage/Digest.h"
#include "online/protocol/Answers.h"
#include "online/protocol/Endpoints.h"
#include "online/protocol/Requests.h"

namespace wk {
namespace {

constexpr int kConnections = 32;
constexpr double kWritingMilliseconds = 4000;

// One connection, and its share of the accounts.
class Client {
 public:
  explicit Client(const std::string& address) : http_(address) {
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
  }

  // The token is random, so no two calls share a login. Of a cookie such as "a=b; Path=/" only
  // "a=b" is kept, and one without a semicolon is kept whole, because substr takes npos as the
  // rest.
  void CreateAccount() {
    const httplib::Response answer = Post(paths_.loginLink, {}, WriteJson(GetLoginData{RandomToken()}));
    const std::string cookie = answer.get_header_value("Set-Cookie");
    accounts_.push_back({ReadJson<MainMenuData>(answer.body).loginId, cookie.substr(0, cookie.find(';'))});
  }

  // Every balance is a new one, since the server does not write what has not changed.
  void WriteBalance() {
    const Account& account = chance_.Pick(accounts_);
    UpdatePlayerRes balance{account.id};
    balance.res.fill(static_cast<int>(latencies.size()) + 1);
    const double sent = Clocks::Now().wall;
    Post(paths_.setResourcesLink, {{"Cookie", account.cookie}}, WriteJson(balance));
    latencies.push_back(Clocks::Now().wall - sent);
  }

  std::vector<double> latencies;

 private:
  struct Account {
    int id;
    std::string cookie;
  };

  httplib::Response Post(const std::string& path, const httplib::Headers& headers, const std::string& body) {
    const httplib::Result answer = http_.Post(path, headers, body, "application/json");
    // A failed connection leaves no answer at all, so the error's name takes the place of the
    // body. The exception travels through the future to OnAll's caller.
    if (!answer || answer->status != 200) {
      throw std::runtime_error(fmt::format("{}: {}", path, answer ? answer->body : to_string(answer.error())));
    }
    return *answer;
  }

  const Endpoints paths_;
  httplib::Client http_;
  std::vector<Account> accounts_;
  RandomSource chance_{1};
};

// Runs the work on every client at once, and returns the seconds that it took.
double OnAll(std::vector<Client>& clients, const std::function<void(Client&)>& work) {
  const Clocks start = Clocks::Now();
  std::vector<std::future<void>> running;
  // Without the async policy the library may put the work off until get, and the clients would
  // take turns.
  for (Client& client : clients) running.push_back(std::async(std::launch::async, work, std::ref(client)));
  for (std::future<void>& each : running) each.get();
  return (Clocks::Now() - start).wall / 1000;
}

}  // namespace

double BenchServer(const std::string& address, int accounts) {
  std::vector<Client> clients;
  for (int i = 0; i < kConnections; ++i) clients.emplace_back(address);

  // Rounded up, so 100 accounts become 4 a client and 128 in all.
  const int share = (accounts + kConnections - 1) / kConnections;
  const double creating = OnAll(clients, [share](Client& client) {
    for (int i = 0; i < share; ++i) client.CreateAccount();
  });
  fmt::print("{} accounts made over {} connections, {:.0f} a second\n", share * kConnections, kConnections,
             share * kConnections / creating);

  // The deadline is fixed before any thread starts. Each client writes at least once, so the
  // latencies below are never empty.
  const double writing = OnAll(clients, [until = Clocks::Now().wall + kWritingMilliseconds](Client& client) {
    do client.WriteBalance();
    while (Clocks::Now().wall < until);
  });
  std::vector<double> latencies;
  for (const Client& client : clients)
    latencies.insert(latencies.end(), client.latencies.begin(), client.latencies.end());
  std::ranges::sort(latencies);
  fmt::print("{} writes; ms: median {:.1f}, p99 {:.1f}, worst {:.1f}\n", latencies.size(),
             latencies[latencies.size() / 2], latencies[latencies.size() * 99 / 100], latencies.back());
  return static_cast<double>(latencies.size()) / writing;
}

}  // namespace wk
