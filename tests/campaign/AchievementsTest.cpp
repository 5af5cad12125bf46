/*
 * Follows an achievement's count from a deed in play, through the collector and the saved record,
 * to a paid claim and the backend. Deeds reach the collector as raised events, resource amounts or
 * finished studies, and the records stay as they were until the main menu loads or the collector
 * is told to check. ReloadMenu and ComeBack are therefore steps of the tests: the first moves the
 * counts over, the second reads them back from the backend. Claims go through the achievements
 * window and are judged by what was granted and by the texts on the row. The last test does the
 * same with real kills, towers and spells in a battle.
 */
#include "campaign/Achievements.h"

#include <limits>

#include "battle/units/BuildManager.h"
#include "campaign/AchivementCollector.h"
#include "campaign/AchivementManager.h"
#include "castle/UpgradeTimers.h"
#include "castle/Upgrades.h"
#include "castle/Volumes.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/ResourceManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "support/MagicTest.h"
#include "support/RewardTest.h"

namespace wk {
namespace {

class AchievementsTest : public RewardTest {
 protected:
  static const AchivementSetting& Named(const char* id) { return settings().catalog.At<AchivementSetting>(id); }
  // Looks the record up anew on each call, so a test can compare the count before and after a menu
  // load or a login.
  static int Count(const char* id) { return AchivementRecord(Named(id)).count; }
};

TEST_F(AchievementsTest, CountsWaitForTheMainMenuAndReachTheBackendOnce) {
  Play("mission 1");
  AchivementCollector& collector = *AchivementCollector::instance;
  EventManager::OnCrit.Raise();
  EventManager::OnCrit.Raise();
  EventManager::OnBurn.Raise();
  // The halves tell when rounding happens: 12.5 + 13.5 is 26, while cutting each haul would give
  // 25 and rounding each one up would give 27.
  collector.AddMineResource({.wood = 12.5f});
  collector.AddMineResource({.wood = 13.5f});
  collector.AddUseResource({.gold = 100, .drawing = 2});
  // The three calls end as one for engineer and one for bookworm in the table below, so the counts
  // are not a plain tally of calls.
  for (const char* science : {"tower-damage", "tower-damage", "horseshoe"}) {
    UpgradeTimers::instance->UpgradeScience(settings().catalog.At<ScienceSetting>(science));
  }
  // The mission is still running, so both crits are held by the collector and the record has not
  // moved.
  EXPECT_EQ(Count("bulls-eye"), 0);

  // The second load finds nothing left to hand over. If the collector kept its counters after the
  // first, bulls-eye would stand at 4 instead of 2.
  ReloadMenu();
  ReloadMenu();
  ComeBack();
  // The keys are compared by address, not by text. That is enough here because the map is just
  // walked through, but a lookup with another literal of the same text could miss.
  const std::map<const char*, int> expected = {{"bulls-eye", 2},   {"kindler", 1},      {"evil-eye", 0},
                                               {"woodcutter", 26}, {"by-the-plans", 2}, {"treasurer", 0},
                                               {"engineer", 1},    {"arcanist", 0},     {"bookworm", 1}};
  for (const auto& [id, count] : expected) EXPECT_EQ(Count(id), count) << id;
}

// The backend ends a study that was due on the first request it gets, so the login never sees its countdown end.
TEST_F(AchievementsTest, AStudyThatEndsWhileTheGameIsClosedCountsOnceAsOneInPlayDoes) {
  const auto science = [](const char* id) -> const ScienceSetting& {
    return settings().catalog.At<ScienceSetting>(id);
  };
  data().buildScienceItemDatas[settings().catalog.At<BuildScienceSetting>("academy").itemIndex].level = 0;
  ResourceManager::instance->AddResources({.talantMedal = 10});
  PlaceVolume(settings().catalog.At<VolumeSetting>("bowyers-notes").itemIndex);
  ASSERT_TRUE(StartUpgrade(science("tower-damage")));
  // Levels count from 0, so the first finished study gives level 0 and the next one level 1. This
  // one ends while the game runs, which sets the count that the closed-game case must match.
  game.Until([&] { return data().Level(science("tower-damage")) == 0; }, "the study", 60);
  EXPECT_EQ(Count("engineer"), 1);

  ASSERT_TRUE(StartUpgrade(science("tower-damage")));
  ASSERT_TRUE(StartUpgrade(science("yew-staves")));
  // Both studies fall due within the hour away. Engineer goes from 1 to 2 for the second level of
  // tower-damage, and bookworm from 0 to 1.
  ComeBack(3600);
  ASSERT_EQ(data().Level(science("tower-damage")), 1);
  EXPECT_EQ(Count("engineer"), 2);
  EXPECT_EQ(Count("bookworm"), 1);
  EXPECT_EQ(Count("arcanist"), 0);

  // Further logins must not count the same two studies again.
  ComeBack();
  ComeBack();
  EXPECT_EQ(Count("engineer"), 2) << "from the backend's counts";
  EXPECT_EQ(Count("bookworm"), 1);
}

TEST_F(AchievementsTest, OneClaimTakesEveryReachedTier) {
  const AchivementSetting& jeweller = Named("jeweller");
  // Tiers count from 0, so this is the target of the second tier. Gathering exactly that many gems
  // reaches two tiers at once.
  const int second = AchivementTarget(jeweller, 1);
  // The cast is needed because braces refuse to narrow an int variable to the float that holds an
  // amount.
  AchivementCollector::instance->AddMineResource({.gem = static_cast<float>(second)});
  // Hands the counts over without a menu load, and the badge has to follow one frame later.
  AchivementCollector::instance->CheckAchivementAdd();
  game.Frame();
  EXPECT_TRUE(game.Sees("AchievementsButton/Badge"));

  Play("tap AchievementsButton\nwait 1\ntap archeology");
  EXPECT_EQ(AchivementManager::instance->itemParent->Child(0).name, "jeweller") << "a row that waits stands first";
  Play("tap jeweller/Claim\ntap TakeReward");
  // One tap pays the first two tiers as a single sum of coins, not as two rewards.
  const int coins = jeweller.levelDatas[0].rewardAmount + jeweller.levelDatas[1].rewardAmount;
  EXPECT_EQ(Granted(), (std::vector<RewardData>{{ResourceType::coin, 0, coins}}));
  EXPECT_EQ(game.TextOf("jeweller/Name"), "Jeweller III");
  EXPECT_EQ(game.TextOf("jeweller/Progress"), fmt::format("{}/{}", second, AchivementTarget(jeweller, 2)));
  EXPECT_FALSE(game.Sees("jeweller/Claim") || game.Sees("AchievementsButton/Badge"));

  // Goes far past the last target. The row then shows that target on both sides of the stroke, not
  // the real count.
  AchivementManager::AddPointsToAchivement(jeweller, 10000);
  Play("tap jeweller/Claim\ntap TakeReward");
  EXPECT_EQ(game.TextOf("jeweller/Progress"), fmt::format("{0}/{0}", jeweller.levelDatas[2].levelTarget));
  // Reaching the last tier completes the achievement, which is one of 7 in its group and one of 30
  // in all.
  EXPECT_EQ(game.TextOf("archeology/Amount"), "1/7");
  EXPECT_EQ(game.TextOf("Completed"), "1 / 30");
}

// The backend stops a count at the largest integer, and a count that is there at login stops there in the game too.
TEST_F(AchievementsTest, ACountAtTheTopStaysThere) {
  constexpr int kTop = std::numeric_limits<int>::max();
  const AchivementSetting& bullsEye = Named("bulls-eye");
  LoginManager& login = *LoginManager::instance;
  // Sends the value straight to the backend, past the game's own counting, so that the login has
  // to bring it in.
  login.SendWebRequest(login.addAchivementValueLink, GetInfoP2_small{login.PlayerId(), bullsEye.index, kTop});
  ComeBack();
  ASSERT_EQ(Count("bulls-eye"), kTop);

  EventManager::OnCrit.Raise();
  // Either haul fits an int, whose top is 2147483647, but the two together make 4000000000 and do
  // not. The collector's own counter has to pass the top for this case.
  for (int haul = 0; haul < 2; ++haul) AchivementCollector::instance->AddMineResource({.gem = 2e9f});
  ReloadMenu();
  EXPECT_EQ(Count("bulls-eye"), kTop);
  EXPECT_EQ(Count("jeweller"), kTop) << "from counters that passed the top themselves";
  // Adds to the record directly, a second way in beside the collector, and it must stop at the
  // same top.
  AchivementManager::AddPointsToAchivement(bullsEye, 10000);
  EXPECT_EQ(Count("bulls-eye"), kTop);
  ComeBack();
  EXPECT_EQ(Count("bulls-eye"), kTop);
}

using AchievementsInBattleTest = MagicTest;

TEST_F(AchievementsInBattleTest, EachDeedCountsForTheAchievementsThatNameItsKind) {
  BeginWithoutWaves();
  // Four kills give 3 + 1 + 1 = 5 counts in the table, so one kill can count for more than one
  // achievement.
  for (const char* enemy : {"sporeling", "sporeling", "treant", "imp"}) Kill(SpawnAt(enemy, OnRoad(3)));
  Tower& archer = PlaceTower("archer", OnRoad(3));
  // Raising the field alone is not the whole upgrade; ApplyLevel follows each step, and the two
  // steps make ever-higher 2.
  for (int level = 1; level <= 2; ++level) {
    ++archer.level;
    archer.ApplyLevel();
  }
  archer.ApplySkill(archer.setting->skill.at(1));
  // The same spot serves three times because each mortar is removed before the next is placed.
  // With the archer that makes 4 towers raised, 3 of them mortars, and 3 removed.
  for (int count = 0; count < 3; ++count) BuildManager::instance->RemoveTower(PlaceTower("mortar", OnRoad(6)));
  CastAt(Kind<SpellSetting>("frostbite"), Ahead(3));

  // The counts reach the records on the way into the main menu, so they are read after this.
  game.LoadScene(SceneLoader::kMainMenu);
  const std::pair<const char*, int> expected[] = {
      {"weed-puller", 3},  {"giant-slayer", 1}, {"fire-warden", 1}, {"gravedigger", 0},     {"tower-raiser", 4},
      {"siege-master", 3}, {"ever-higher", 2},  {"drillmaster", 1}, {"second-thoughts", 3}, {"spellslinger", 1}};
  for (const auto& [id, count] : expected) EXPECT_EQ(AchivementRecord(Kind<AchivementSetting>(id)).count, count) << id;
}

}  // namespace
}  // namespace wk
