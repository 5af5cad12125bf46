/*
 * Starts the game, plays its first moments by scripted taps and waits, and checks what is on the
 * screen and what outlasts a restart. Most tests change something, call Restart, wait until the
 * game is ready again and then look at the managers' state, the visible windows or the log.
 * Between them they cover the balance and cached bundles, the consent window, the queue of opening
 * windows, the stored language and the full screen. The last test has no server to reach and
 * expects the alert instead of a menu.
 */
#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "frame/AudioManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "store/AdsManager.h"
#include "support/GameTest.h"

namespace wk {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ANewAccountKeepsItsBalanceAndItsBundlesOverARestart) {
  Play(R"(
    until UserConcernModal
    tap Agree
    until "Version 1.0.0")");
  EXPECT_EQ(AudioManager::instance->musicSource->Clip(), AudioManager::startScreenMusic);
  EXPECT_TRUE(log.Contains("'scenes_android' is not cached yet"));
  const float gold = DataManager::instance->resources.gold;
  Resource gift;
  // The fraction would expose a balance rounded to whole gold, and a float holds 12.5 exactly, so
  // the sum can be compared with plain equality.
  gift.gold = 12.5f;
  ResourceManager::instance->AddResources(gift);

  // The gift is still in the queue when the game closes.
  const std::size_t firstRun = log.Lines().size();
  game.Restart();
  game.UntilReady();
  game.Wait(2);
  EXPECT_EQ(DataManager::instance->resources.gold, gold + 12.5f);
  EXPECT_FALSE(game.Sees("UserConcernModal"));
  EXPECT_TRUE(game.Sees("Play"));
  // Only the lines logged since the restart count, because the first run does report bundles that
  // are not cached.
  EXPECT_THAT(std::span(log.Lines()).subspan(firstRun), testing::Each(testing::Not(testing::HasSubstr("not cached"))));
}

// A game closed over the welcome asks again at its next start, and shows no ads meanwhile. Only Agree consents.
class WelcomeTest : public GameTest, public testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(WelcomeTest, AsksAtEveryStartUntilItIsAnswered) {
  const auto [startsBefore, answer] = GetParam();
  Play("until UserConcernModal\nwait 1\nkey escape\nwait 1");
  EXPECT_TRUE(game.Sees("Agree")) << "Escape is no answer";
  // The pair {0, "Agree"} skips this loop and answers in the first run; {2, "Options"} restarts
  // twice with the question still open.
  for (int start = 0; start < startsBefore; ++start) {
    game.Restart();
    game.UntilReady();
    game.Until("UserConcernModal", 5);
    EXPECT_FALSE(DataManager::instance->adsPermission);
    EXPECT_FALSE(AdsManager::instance->InterstitialIsLoaded()) << "the ads wait for the answer";
  }
  Play(fmt::format("tap {}\nwait 1", answer));
  // One side has to be a string_view: two plain char pointers would be compared by address.
  // Options also counts as an answer, so the ads load below though the permission stays false.
  EXPECT_EQ(DataManager::instance->adsPermission, answer == std::string_view("Agree"));
  EXPECT_TRUE(AdsManager::instance->InterstitialIsLoaded());
  if (game.Sees("Settings")) Play("tap Settings/Close\nwait 0.5");

  // A new account is new for the whole of its first run, and the answer stands through another login.
  LoginManager::instance->LoginByType(LoginType::device_id);
  game.Wait(2);
  game.Restart();
  game.UntilReady();
  game.Wait(3);
  EXPECT_FALSE(game.Sees("UserConcernModal"));
}

INSTANTIATE_TEST_SUITE_P(Answered, WelcomeTest, testing::Values(std::tuple{0, "Agree"}, std::tuple{2, "Options"}),
                         [](const auto& info) { return std::string(std::get<1>(info.param)); });

// Three windows are queued at once. The first does not exist and must be passed over, the second
// shows, and the third has to wait until the second is closed.
TEST_F(StartUpTest, QueuedWindowsTakeTurnsAndAMissingOneHoldsNobodyUp) {
  using enum StartPanelsShowQueue::PanelType;
  LogIn();
  for (const char* name : {"No Such Window", "DownloadProgressModal", "UserConcernModal"}) {
    StartPanelsShowQueue::instance->ShowPanel(name, singletone_modal);
  }
  game.Wait(2);
  EXPECT_FALSE(game.Sees("UserConcernModal"));
  // Tap throws when something lies over its target, which is how the test sees that the menu is
  // blocked.
  EXPECT_THROW(game.Tap("Play"), PlaytestError) << "the tint covers it";
  Play(R"(
    tap DownloadProgressModal/Close
    until UserConcernModal 1
    tap Agree
    wait 0.3)");
  EXPECT_TRUE(SingletoneCanvasManager::instance->PanelsIsClosed());
}

// Another client may have stored any language at all. One without texts once held every start on the logo.
TEST_F(StartUpTest, AStoredLanguageThatTheGameLacksGivesWayToTheDevicesOwn) {
  LogIn();
  const AllPlayerData& player = DataManager::instance->allPlayerData;
  SettingData stored = DataManager::instance->settingData;
  stored.language = "de";
  LoginManager& login = *LoginManager::instance;
  // Sent past the game's own settings, straight to the server. The request carries the whole
  // player record, so the other fields are copied from the present one and only the language
  // changes.
  login.SendWebRequest(login.sendPlayerDataLink, SetPlayerLoginData{player.loginID, player.nickName, WriteJson(stored),
                                                                    player.avatarID, player.frameID});
  game.Restart();
  LogIn();
  EXPECT_TRUE(game.Sees("Play"));
  EXPECT_EQ(DataManager::instance->settingData.language, "en");
  EXPECT_TRUE(log.Contains("the game has no language \"de\""));
}

TEST_F(StartUpTest, F11OrAltEnterFillsTheScreenOrLeavesItAndTheDeviceRemembers) {
  LogIn();
  // Each pass begins and ends in a window, so the second key starts from the same state as the
  // first.
  for (const Key key : {Key::f11, Key::altEnter}) {
    SCOPED_TRACE(static_cast<int>(key));
    Input::Get().PressKey(key);
    // The key press is only queued input until a frame handles it.
    game.Frame();
    EXPECT_TRUE(Screen::Get().fullScreen);
    game.Restart();
    // Checked before any login, so the choice has to come from the device and not from the
    // account.
    EXPECT_TRUE(Screen::Get().fullScreen);
    Input::Get().PressKey(key);
    game.Frame();
    EXPECT_FALSE(Screen::Get().fullScreen);
    game.Restart();
    EXPECT_FALSE(Screen::Get().fullScreen);
  }
}

TEST_F(StartUpTest, AFullScreenOutlastsTheWipeOfANewAccount) {
  // Pressed before the login, so that the choice is already made when the new account arrives.
  Input::Get().PressKey(Key::f11);
  LogIn();
  game.Restart();
  EXPECT_TRUE(Screen::Get().fullScreen);
}

class UnreachableServerTest : public GameTest {
 protected:
  // Nothing normally listens on port 1 of the local machine, so the connection fails at once
  // without leaving it.
  UnreachableServerTest() : GameTest({.game = {.server = "http://127.0.0.1:1"}}) {}
};

TEST_F(UnreachableServerTest, TheAlertAppearsAndItsButtonQuits) {
  Play(R"(
    until "No Connection Alert"
    tap Quit)");
  EXPECT_FALSE(game.Running());
}

}  // namespace
}  // namespace wk
