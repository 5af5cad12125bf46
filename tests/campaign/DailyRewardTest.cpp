/*
 * Checks the daily reward window against the series of five rewards it is built from. The series
 * is kept in the preferences as a list of indices into the possible rewards; it is drawn anew at
 * openings until the reward is taken, and then stays. The countdown comes from the daily quest
 * timer, which a test sets or removes directly.
 */
#include "campaign/DailyRewardManager.h"
#include "campaign/DayManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "support/RewardTest.h"

namespace wk {
namespace {

using DailyRewardTest = RewardTest;

TEST_F(DailyRewardTest, ACardShowsWhatItGrantsAfterTheSeriesIsDrawnAnew) {
  data().dailyRewardReceived = false;
  std::set<std::string> series;
  for (int opening = 0; opening < 4; ++opening) {
    Play("tap DailyRewardButton\nwait 0.5");
    series.insert(Preferences::Get().Text("rewardSeria"));

    const std::vector<Resource> bundles = DailyRewardManager::GetRewardSeria();
    for (int day = 0; day < 5; ++day) {
      // Multisets leave the order of the icons open but still notice when one is missing or shown
      // twice.
      std::multiset<std::string> shown, granted;
      for (const auto& cell : DailyRewardManager::instance->dayCardList[day]->itemList) {
        shown.insert(cell->icon->sprite.Name());
      }
      for (const RewardData& cell : RewardCells(bundles[day])) {
        granted.insert(Sprite(ResourceManager::ResInterfaceData(cell.type).icon).Name());
      }
      EXPECT_EQ(shown, granted);
    }
    // The reward is left alone on the first three openings so that the series may change, and
    // taken on the fourth, where the grant must match the first card.
    if (opening == 3) {
      Play("tap TakeDaily\ntap TakeReward");
      EXPECT_EQ(Granted(), RewardCells(bundles[0]));
    }
    Play("tap DailyReward/Close\nwait 0.5");
  }
  EXPECT_GT(series.size(), 1);

  // Once the reward is taken, opening the window again must leave the stored series as it is.
  const std::string kept = Preferences::Get().Text("rewardSeria");
  Play("tap DailyRewardButton\nwait 0.5");
  EXPECT_EQ(Preferences::Get().Text("rewardSeria"), kept);
  EXPECT_FALSE(game.Sees("TakeDaily"));
}

TEST_F(DailyRewardTest, TheCountdownToTheNextDayLeavesWholeDaysOut) {
  auto& timers = TimerManager::instance->timerDictionary;
  // One day plus 3600 + 120 + 5 seconds. The day is dropped, which leaves 01:02:05, and the short
  // form drops the seconds too.
  timers[TimerManager::kDailyQuest].secondsToFinish = 86400 + 3725;
  menu().OpenNormalPanel("DailyReward");
  EXPECT_EQ(DailyRewardManager::instance->timerText->text, "01:02:05");
  EXPECT_EQ(DayManager::instance->TimeToNewDay(), "1h 2m");
  // Without the timer the text falls back to zeros.
  timers.erase(TimerManager::kDailyQuest);
  EXPECT_EQ(DayManager::instance->CountdownText(), "00:00:00");
}

TEST_F(DailyRewardTest, AStoredSeriesThatCannotBeUsedIsDrawnAnew) {
  // In turn an index past the end, too few entries, a negative index and text that is no list.
  for (const char* stored : {"[0,1,2,3,99]", "[0,1]", "[-1,0,0,0,0]", "rubbish"}) {
    Preferences::Get().SetText("rewardSeria", stored);
    EXPECT_EQ(DailyRewardManager::GetRewardSeria().size(), 5) << stored;
  }
  // A usable series is kept, repeats included: entry 3 holds 2, so the fourth day gives possible
  // reward 2.
  Preferences::Get().SetText("rewardSeria", "[2,0,1,2,0]");
  EXPECT_EQ(DailyRewardManager::GetRewardSeria()[3], settings().possibleRewardList[2]);
}

}  // namespace
}  // namespace wk
