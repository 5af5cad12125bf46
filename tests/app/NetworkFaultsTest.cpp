// The whole game against our own backend, over a line that fails at each step of the start in turn.

#include <gmock/gmock.h>

#include "backend/Api.h"
#include "bake/BundlePlan.h"
#include "engine/http/Http.h"
#include "frame/AssetBundleManager.h"
#include "state/ResourceManager.h"
#include "state/config/ContentLoader.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

namespace wk {
namespace {

using namespace std::chrono_literals;
using Answer = ScriptedServer::Answer;

// The last four spoil the answer in Spoilt. A refusal cannot be made there, so the test itself
// destroys the server at the chosen step.
enum class Mishap { refused, stalled, cut, error_status, garbage };
WK_ENUM(Mishap, refused, stalled, cut, error_status, garbage)

class NetworkFaultsTest : public testing::TestWithParam<Mishap> {
 protected:
  NetworkFaultsTest() {
    MakePrivateFolder(folder / "bundles");
    WriteFileAtomically(folder / "file", "text");
    for (const std::string bundle : AssetBundleManager::kBundles) {
      WriteBundle(folder / "bundles" / (bundle + "_android"), folder.Path(), {"file"});
    }
  }

  // Starts the game with an empty bundle cache, on a line that spoils every answer to that path.
  void Start(std::string faultyPath = "") {
    // The old game goes first, since its folder is cleared and its server replaced below it. Only
    // the bundles are deleted; the rest of the data folder carries over to the next start.
    game.reset();
    std::filesystem::remove_all(folder / "data/bundles");
    line.emplace([this, faultyPath](const ScriptedServer::Request& request) {
      // The backend has carried out the request before its answer is spoilt, so the account must
      // also withstand a request that took effect without the game hearing of it.
      const Answer answer = Serve(request);
      return request.path == faultyPath ? Spoilt(answer) : answer;
    });
    game.emplace(Playtest::Options{.game = {.dataFolder = folder / "data", .server = line->Address()}});
  }

  Answer Serve(const ScriptedServer::Request& request) {
    // The leading slash is cut off because an absolute path on the right of the operator would
    // replace the folder: "/bundles/scenes_android" becomes "bundles/scenes_android".
    if (request.path.starts_with("/bundles/")) return {ReadFileIfPresent(folder / request.path.substr(1)).value()};
    // Without a '=' find gives npos, and npos + 1 wraps to 0, so an empty cookie stays an empty
    // session.
    const auto reply = api.Answer(request.path, request.body, request.cookie.substr(request.cookie.find('=') + 1));
    answers.push_back(reply.body);
    return {reply.body, reply.status, reply.session.empty() ? "" : "session=" + reply.session};
  }

  static Answer Spoilt(Answer answer) {
    if (GetParam() == Mishap::stalled) answer.fault = ScriptedServer::Fault::stall;
    if (GetParam() == Mishap::cut) answer.fault = ScriptedServer::Fault::cut;
    if (GetParam() == Mishap::error_status) answer.status = 503;
    // The status is left alone, so only the body can show that this answer did not come from the
    // backend.
    if (GetParam() == Mishap::garbage) answer.body = "<html>{Sign in to this network}</html>";
    return answer;
  }

  // All that the backend says about the account in a start that goes well.
  std::vector<std::string> ReadAccount() {
    game.reset();
    // Emptied between the end of the old game and the new start, so the result holds the answers
    // of one start, in their order.
    answers.clear();
    Start();
    game->UntilReady();
    return answers;
  }

  LogCapture log;
  // Members are destroyed from the last to the first: the game before its server, and the server
  // before the answers, api and folder that its handler uses.
  TemporaryFolder folder;
  // The clock stands still, so that no passing time shows in the answers, which are compared as
  // text.
  backend::Api api{BakedSettings(), {.database = folder / "accounts.db", .clock = [] {
                                       return std::chrono::system_clock::time_point(std::chrono::years(60));
                                     }}};
  std::vector<std::string> answers;
  std::optional<ScriptedServer> line;
  std::optional<Playtest> game;
};

TEST_P(NetworkFaultsTest, AtAnyStepTheAlertAppearsAndTheAccountIsAsItWas) {
  Start();
  game->UntilReady();
  ResourceManager::instance->AddResources({.gold = 120, .coins = 7});
  const std::vector<std::string> account = ReadAccount();
  const std::vector<ScriptedServer::Request> steps = line->Requests();
  ASSERT_EQ(steps.back().path, "/bundles/scenes_android");

  for (std::size_t step = 0; step < steps.size(); ++step) {
    const std::string& path = steps[step].path;
    SCOPED_TRACE(path);
    // That only leaves its bundle out: see AssetBundleManagerTest.
    if (GetParam() == Mishap::garbage && path.ends_with(".manifest")) continue;
    // The login leaves in the very first frame; StartUpTest has it refused.
    if (GetParam() == Mishap::refused && step == 0) continue;

    Start(path);
    const auto answeredUpToTheStep = [&] {
      Http::Get().WaitUntilIdle();
      // For step 3 the requests 0, 1 and 2 must have come in; the next one is the one to fail.
      return line->Requests().size() >= step;
    };
    if (step > 0) game->Until(answeredUpToTheStep, "the steps before");
    if (GetParam() == Mishap::refused) line.reset();
    // Shortened only now, so that none of the earlier steps is taken for stalled.
    if (GetParam() == Mishap::stalled) Http::Get().stallTimeout = 10ms;

    game->Until("No Connection Alert");
    game->Tap("Quit");
    EXPECT_FALSE(game->Running());
    // With the server gone, nothing that the old game still sends can reach the backend or add to
    // the answers while they are cleared.
    line.reset();
    EXPECT_EQ(ReadAccount(), account);
  }
}

INSTANTIATE_TEST_SUITE_P(, NetworkFaultsTest,
                         testing::Values(Mishap::refused, Mishap::stalled, Mishap::cut, Mishap::error_status,
                                         Mishap::garbage),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
}  // namespace wk
