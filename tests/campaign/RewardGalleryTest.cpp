/*
 * Checks the reward gallery and the league list against the thresholds in the settings. Points and
 * received levels are written into the data or added through ExperienceManager, and the menu then
 * has to show the matching level, bar, badge and texts. Expected values are computed from the same
 * settings, so changed thresholds need no change here.
 */
#include "campaign/ExperienceManager.h"
#include "campaign/RewardGalleryManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RewardTest.h"

namespace wk {
namespace {

using RewardGalleryTest = RewardTest;

TEST_F(RewardGalleryTest, TheLevelTheBarAndTheBadgeAgreeUpToTheTop) {
  const auto at = [](int level) { return settings().rewardDatas.at(level).experienceTrashold; };
  // Level -1 means that not even the first threshold is reached. The received value counts levels
  // already taken, so 2 at level 1 covers levels 0 and 1 and nothing waits.
  struct Case {
    int points, received, level;
    float bar;
    bool waits;
  };
  // Halfway between thresholds 1 and 2 the bar stands at 0.5. At level 99 it stays full, and a
  // received count of 100 ends the waiting.
  for (const Case& step :
       {Case{0, 0, -1, 0, false}, Case{at(0), 0, 0, 0, true}, Case{(at(1) + at(2)) / 2, 1, 1, 0.5f, true},
        Case{at(1), 2, 1, 0, false}, Case{at(99) + 1, 99, 99, 1, true}, Case{at(99), 100, 99, 1, false}}) {
    data().rewardGalleryPoints = step.points;
    data().rewardGalleryReceived = step.received;
    // The level isn't set by hand: reloading has to derive it from the points.
    ReloadMenu();
    SCOPED_TRACE(step.points);
    EXPECT_EQ(data().rewardGalleryLevel, step.level);
    EXPECT_FLOAT_EQ(RewardGalleryManager::instance->expMenuBar->fillAmount, step.bar);
    EXPECT_EQ(game.Sees("GalleryButton/Badge"), step.waits);
    // At the top there is no next threshold to count towards.
    const std::string points = step.level == 99 ? fmt::format("{} · Gallery complete", step.points)
                                                : fmt::format("{}/{}", step.points, at(step.level + 1));
    EXPECT_EQ(RewardGalleryManager::instance->menuExperienceText->text, step.level == 99 ? "Complete" : points);
    Play("tap GalleryButton\nwait 0.5");
    EXPECT_EQ(game.Sees("TakeAll"), step.waits);
    EXPECT_EQ(game.TextOf("Experience"), "Experience: " + points);
  }
}

TEST_F(RewardGalleryTest, OneTakeGrantsEveryWaitingLevelAndNoOther) {
  ExperienceManager::instance->AddExperience(settings().rewardDatas.back().experienceTrashold, false);
  // Level 0 counts as taken, so the expected sum starts at level 1 and runs to level 99.
  data().rewardGalleryReceived = 1;
  Resource expected;
  for (int level = 1; level < 100; ++level) {
    for (const RewardGallery_ItemData& item : settings().rewardDatas[level].itemDatas) {
      expected.Add(ToResourceType(item.gameItemType), item.count, item.volumeIndex);
    }
  }
  Play("tap GalleryButton\ntap TakeAll\ntap TakeReward");
  EXPECT_EQ(Granted(), RewardCells(expected));
  Play("tap PremiumCard");
  EXPECT_FALSE(game.Sees("RewardPanel"));
}

TEST_F(RewardGalleryTest, TheProfileListsTheLeaguesWithThePlayersOwnUnfolded) {
  // Five points past the threshold of league 1 put the player inside it, so that one starts
  // unfolded.
  ExperienceManager::instance->AddExperience(settings().companyLeagueDatas[1].pointsToGet + 5, true);
  ReloadMenu();
  Play("tap Dismiss\ntap ProfileButton\nwait 1\ntap CampaignTitle\nwait 1");
  EXPECT_EQ(game.TextOf("League1/Points"), std::to_string(data().companyPoints));
  EXPECT_TRUE(game.Sees("League1/Odds") && !game.Sees("League0/Odds"));
  Play("tap League0\nwait 0.1");
  EXPECT_TRUE(game.Sees("League0/Odds") && !game.Sees("League1/Odds"));
  // A second tap folds the league up again and leaves none open.
  Play("tap League0\nwait 0.1");
  EXPECT_FALSE(game.Sees("Odds"));
}

}  // namespace
}  // namespace wk
