/*
 * Plays the whole game through focus changes, events, the rate prompt and the settings links, and
 * checks what reaches the device: notifications and analytics in files under the test's folder,
 * and the last URL the platform was given. The fixture logs in while it is constructed, so its
 * tests begin with a logged-in account and load the menu themselves where they need it. The last
 * test stands apart and works on FileAnalytics alone, without a game.
 */
#include <gmock/gmock.h>

#include "castle/EnergyManager.h"
#include "castle/UpgradeTimers.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "engine/storage/Files.h"
#include "frame/LocalizationManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/Deployment.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"
#include "store/RateApp.h"
#include "support/GameTest.h"

namespace wk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DeviceServicesTest : public GameTest {
 protected:
  DeviceServicesTest()
      : GameTest({.game = {.adjust = [](Deployment& it) {
                    // Set through the options because the game is built from them before the
                    // fixture's body runs. No privacy address is given, and the last fixture test
                    // counts on its button being absent.
                    it.storePageLink = "https://example.org/wardkeep";
                    it.supportLink = "https://example.org/help";
                  }}}) {
    LogIn();
  }

  std::vector<std::string> TitlesAfterFocus(bool focused) {
    World::Get().NotifyFocus(focused);
    std::vector<std::string> titles;
    // Titles keep the order of the file, which matters because the checks use the order-sensitive
    // ElementsAre.
    for (const auto& pending : FileNotifications::Read(folder / "notifications.json")) titles.push_back(pending.title);
    return titles;
  }
};

TEST_F(DeviceServicesTest, LeavingSchedulesWhatWillFinishUnlessThePlayerSaidNo) {
  const ScienceSetting& study = *DataManager::setting->Science(1000);
  UpgradeTimers::instance->scienceTimers.Occupy(study);
  TimerManager::instance->StartTimer(study.itemName, 500);
  const std::string comeBack = Localize("Push Notifications", "10"), energy = Localize("Push Notifications", "0");
  const auto studied = AllOf(HasSubstr(Localize("BookScience", study.itemName_key)), EndsWith("level 1"));

  // One missing point brings no energy notice; the second one below does.
  EnergyManager::instance->ChangeEnergy(-1);
  EXPECT_THAT(TitlesAfterFocus(false), ElementsAre(comeBack, studied));
  EnergyManager::instance->ChangeEnergy(-1);
  EXPECT_THAT(TitlesAfterFocus(false), ElementsAre(comeBack, energy, studied));
  DataManager::instance->settingData.pushOn = false;
  EXPECT_THAT(TitlesAfterFocus(false), IsEmpty());
  DataManager::instance->settingData.pushOn = true;
  // The check with pushes off left the list empty, so it is filled again; otherwise the next line
  // would pass without the return to the game clearing anything.
  TitlesAfterFocus(false);
  EXPECT_THAT(TitlesAfterFocus(true), IsEmpty());
}

TEST_F(DeviceServicesTest, SwitchingEventsOffLeavesOnlyScreenViews) {
  AnalyticsManager::instance->SendEvent("Buy_coins", "amount", 26);
  AnalyticsManager::instance->sendEvents = false;
  AnalyticsManager::instance->SendEvent("Use_exchanger");
  game.LoadScene(SceneLoader::kMainMenu);
  EXPECT_THAT(*ReadFileIfPresent(folder / "analytics.jsonl"),
              AllOf(HasSubstr(R"("event":"Buy_coins","parameters":{"amount":26}})"), Not(HasSubstr("Use_exchanger")),
                    HasSubstr(R"({"screen_class":"game.scene","screen_name":"MainMenu"})")));
}

TEST_F(DeviceServicesTest, TheRatePromptComesAfterTenMissionsAndNeverOnceAnswered) {
  const auto asksAt = [this](int mission) {
    // Missions count from 0: 8 means nine are won, 9 means ten, which is where the prompt is first
    // due.
    DataManager::instance->maxCompletedLevel = mission;
    RateApp::instance->ShowRateApp();
    game.Wait(0.3);
    return game.Sees("Modal Rate App");
  };
  game.LoadScene(SceneLoader::kMainMenu);
  EXPECT_FALSE(asksAt(8));
  ASSERT_TRUE(asksAt(9));
  game.Tap("Rate");
  EXPECT_EQ(Platform::Get().LastUrl(), "https://example.org/wardkeep");
  EXPECT_FALSE(asksAt(10));

  // The answer must hold in a new run too, not just in the memory of the one that asked.
  game.Restart();
  game.LoadScene(SceneLoader::kMainMenu);
  EXPECT_FALSE(asksAt(10));
}

TEST_F(DeviceServicesTest, OnlyALinkWithAnAddressHasAButton) {
  SingletoneCanvasManager::instance->ShowMenuSettings();
  Play("tap SupportTab\ntap \"Contact Us\"");
  EXPECT_EQ(Platform::Get().LastUrl(), "https://example.org/help");
  EXPECT_FALSE(game.Sees("Privacy"));
}

TEST(FileAnalytics, TheFileStaysBounded) {
  const TemporaryFolder folder;
  FileAnalytics analytics(folder / "events", 200);
  // The fifty names alone come to 390 characters (10 of 7 and 40 of 8), so a limit of 200 can hold
  // only if older events give way to the newest.
  for (int i = 0; i < 50; ++i) analytics.LogEvent("event " + std::to_string(i), {});
  EXPECT_THAT(*ReadFileIfPresent(folder / "events"), AllOf(testing::SizeIs(testing::Le(200)), HasSubstr("event 49")));
}

}  // namespace
}  // namespace wk
