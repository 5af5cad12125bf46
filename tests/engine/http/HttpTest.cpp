/*
 * Sends requests over loopback to a scripted server and checks the finished HttpRequest for its
 * body, error and progress. Requests run in the background of an Http that the test owns, and
 * Finished() waits for them through Http::Get().
 */
#include "engine/http/Http.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/ScriptedServer.h"

namespace wk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Answer = ScriptedServer::Answer;
using Fault = ScriptedServer::Fault;

// The pointer is taken by value and so holds the request during the wait; one that nobody holds is
// abandoned.
HttpRequest Finished(std::shared_ptr<const HttpRequest> request) {
  Http::Get().WaitUntilIdle();
  return *request;
}

TEST(Http, PostsBodiesKeepsCookiesAndNeverProxiesLoopback) {
  ScriptedServer server([](const auto& request) { return Answer{"<" + request.body + ">", 200, "visit=7"}; });
  // Set before Http is made: a request sent through this proxy would fail, as nothing is expected
  // to listen on port 1.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  Http http;

  const auto first = http.Post(server.Address() + "/a", "Привет");
  EXPECT_TRUE(http.Busy());
  EXPECT_FALSE(first->done);
  EXPECT_EQ(Finished(first).body, "<Привет>");
  EXPECT_EQ(Finished(http.Post(server.Address() + "/b", "")).body, "<>");
  unsetenv("http_proxy");

  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[0].cookie, "");
  EXPECT_EQ(server.Requests()[1].cookie, "visit=7");
  EXPECT_EQ(server.Requests()[1].contentType, "application/json");
}

TEST(Http, ReportsEveryKindOfFailure) {
  ScriptedServer server([](const auto& request) {
    if (request.path == "/refused") return Answer{"Not yours\nat all", 403};
    return Answer{.body = "12345678", .fault = request.path == "/cut" ? Fault::cut : Fault::stall};
  });
  Http http;
  http.stallTimeout = 1s;

  // Just the first line of the answer's body goes into the error.
  EXPECT_EQ(Finished(http.Fetch(server.Address() + "/refused")).error, "HTTP 403 Not yours");
  EXPECT_NE(Finished(http.Fetch(server.Address() + "/cut")).error, "");
  EXPECT_NE(Finished(http.Fetch("http://127.0.0.1:1/")).error, "");
  EXPECT_NE(Finished(http.Fetch("file:///etc/passwd")).error, "");

  const HttpRequest stalled = Finished(http.Fetch(server.Address() + "/stall"));
  EXPECT_THAT(stalled.error, HasSubstr("Timeout"));
  // Four of the eight announced bytes arrived before the stall.
  EXPECT_EQ(stalled.progress, 0.5f);
}

TEST(Http, AbandonsARequestThatNobodyHolds) {
  ScriptedServer server([](const auto&) { return Answer{.body = "12345678", .fault = Fault::stall}; });
  Http http;
  auto request = http.Fetch(server.Address());
  http.WaitUntilIdle(10ms);
  EXPECT_TRUE(http.Busy());
  request.reset();
  // Letting go of the pointer is noticed at the next poll.
  http.Poll();
  EXPECT_FALSE(http.Busy());
}

}  // namespace
}  // namespace wk
