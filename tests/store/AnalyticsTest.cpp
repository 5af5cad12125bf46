// Each event is sent by the deed that it names, once. The shop's two are in ShopTest.

#include <gmock/gmock.h>

#include <regex>

#include "campaign/Achievements.h"
#include "campaign/AchivementCollector.h"
#include "campaign/DailyQuestManager.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "playtest/Pupil.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "store/AdsManager.h"
#include "store/AnalyticsManager.h"
#include "store/LocalNotificationManager.h"
#include "support/TutorialTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Reads the events from the analytics file in the game's folder. Each call takes up where the last
// one stopped, so an unexpected event is noticed by the next exact comparison.
class AnalyticsTest : public TutorialTest {
 protected:
  // Those since the last call, without the screen views: "name", or "name parameter=value".
  std::vector<std::string> NewEvents() {
    // Group 1 is the event's name; groups 2 and 3 are the name and value of its first parameter,
    // with or without quotes around the value. The whole parameter part may be missing.
    static const std::regex kEvent(R"re("event":"([^"]+)"(?:,"parameters":\{"(\w+)":"?([^"}]+))?)re");
    // Must be a named string, because the matches below point into it.
    const std::string all = ReadFileIfPresent(folder / "analytics.jsonl").value_or("");
    std::vector<std::string> events;
    for (std::sregex_iterator found(all.begin() + read_, all.end(), kEvent), end; found != end; ++found) {
      // Screen views are known by their first parameter.
      if (found->str(2) == "screen_class") continue;
      // An event without parameters leaves group 2 unmatched and gives its bare name.
      events.push_back(found->format((*found)[2].matched ? "$1 $2=$3" : "$1"));
    }
    // An offset into the whole file, which is read in full each time; it relies on the file only
    // growing.
    read_ = std::ssize(all);
    return events;
  }

 private:
  std::ptrdiff_t read_ = 0;
};

TEST_F(AnalyticsTest, OfBattles) {
  // Each text ends at the equals sign, and the mission's scene name is added in the comparison.
  const std::pair<GameState, std::string> ends[] = {{GameState::win, "Win_mission winned_mission_name="},
                                                    {GameState::end, "End_mission ended_mission_name="},
                                                    {GameState::lose, "Lose_mission losed_mission_name="}};
  for (const auto& [state, event] : ends) {
    // Every outcome gets a battle of its own. The exact match also shows that starting and
    // fighting it sent nothing.
    Begin();
    Fight();
    Battle().SetGameState(state);
    EXPECT_THAT(NewEvents(), ElementsAre(event + mission.sceneName));
  }
  // Restarts the battle that was just lost.
  Battle().RestartScene();
  EXPECT_THAT(NewEvents(), ElementsAre("Replay_for_energy"));
}

TEST_F(AnalyticsTest, OfTheStory) {
  LogIn();
  game.LoadScene("MainMenu");
  // The story has to be on the screen before its skip button can be tapped.
  ASSERT_TRUE(AwaitLesson(game));
  game.Tap("SkipStory");
  // Skipping goes from step_0 straight to step_3, so no event may come for the steps between.
  EXPECT_THAT(NewEvents(), ElementsAre("Start_tutorial_step step_name=intro step_0",
                                       "Start_tutorial_step step_name=intro step_3", "Skip_story"));
  FollowTutorial(game);
  // Playing the rest sends other events too, so these three are looked for among them in any
  // order.
  EXPECT_THAT(NewEvents(), IsSupersetOf({"Enter_nickname", "Get_Sovereign_bonus",
                                         "Finish_tutorial_step finished_step_name=intro step_8"}));
}

TEST_F(AnalyticsTest, OfRewardsAndBuildings) {
  Enter("MainMenu", Pack::spells);
  Data().dailyRewardReceived = false;
  // The stored day counts from 0 and the event's from 1, so 2 is sent as 3.
  Data().dailyRewardDay = 2;
  Play("tap DailyRewardButton\ntap TakeDaily\ntap TakeReward");
  EXPECT_THAT(NewEvents(), ElementsAre("Get_daily_reward day_of_daily_reward=3"));

  const auto week = MissionSetting::MissionType::week_quest;
  // Marks every quest of the pack as done, which makes the reward due. The second claim must send
  // nothing.
  QuestProgress(week).maxCompletedQuest = std::ssize(QuestPack(week).missions);
  for (int press = 0; press < 2; ++press) DailyQuestManager::Claim(week);
  EXPECT_THAT(NewEvents(), ElementsAre("Get_daily_quest_reward"));

  // Gems are counted first; the check afterwards is what grants the achievement.
  const auto mine = [&](float gems) {
    AchivementCollector::instance->AddMineResource({.gem = gems});
    AchivementCollector::instance->CheckAchivementAdd();
    return NewEvents();
  };
  // One gem short of the target sends nothing, the next one reaches it, and a further one does not
  // send it again.
  EXPECT_THAT(mine(AchivementTarget(Kind<AchivementSetting>("jeweller"), 0) - 1), IsEmpty());
  EXPECT_THAT(mine(1), ElementsAre("Collect achivement 'Jeweller'"));
  EXPECT_THAT(mine(1), IsEmpty());

  // Three events for eight calls: the first three buildings are reported once, not again at the
  // other level, and the wall never.
  for (const int level : {0, 1}) {
    for (const char* id : {"smithy", "ballista-workshop", "market", "wall"}) {
      Data().buildScienceItemDatas[Kind<BuildScienceSetting>(id).itemIndex].level = level;
      LocalNotificationManager::instance->AddOfflineNotification(Kind<BuildScienceSetting>(id));
      // Taps away each notification as it appears, waiting half a second for the next, until none
      // is left.
      for (game.Wait(0.5); game.Sees("Notification"); game.Wait(0.5)) game.Tap("Dismiss");
    }
  }
  EXPECT_THAT(NewEvents(), ElementsAre("Build_Smithy", "Build_Ballista_Workshop", "Build_Market"));
}

TEST_F(AnalyticsTest, OfRewardedAdsAndSceneObjects) {
  LogIn();
  using enum AdsManager::RewardType;
  // Five requests give four events, as none has no event of its own. The ads are closed without
  // waiting for their end, so the events belong to the showing and not to the reward.
  for (const auto type : {none, multiple_win_reward, give_chest, no_energy_mission_restart, no_energy_mission_start}) {
    AdsManager::instance->ShowRewarded(type);
    game.Tap("CloseAd");
  }
  EXPECT_THAT(NewEvents(), ElementsAre("Show_ads_for_up_mission_reward", "Show_ads_for_chest", "Replay_for_ads",
                                       "Show_ads_for_play_without_energy"));

  SendEventAction& action = World::Get().SceneRoot().AddChild("Gate").Add<SendEventAction>();
  action.actionType = SendEventAction::ActionType::on_disable;
  action.eventName = "Gate_closed";
  // Switching the object off sends the event; switching it on again must not.
  for (const bool active : {false, true}) action.Owner().SetActive(active);
  EXPECT_THAT(NewEvents(), ElementsAre("Gate_closed"));
}

}  // namespace
}  // namespace wk
