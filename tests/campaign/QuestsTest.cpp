/*
 * Drives the quest book, its chests and the daily rewards through scripted taps, then compares the
 * player's data with what the screen shows. Some tests write quest progress straight into the data
 * to reach a state quickly, while the eight-day test plays real battles. Rewards are read back
 * through Granted() and compared with cells built from the pack's own settings. Restarts and
 * returns in between show that a grant is remembered and is not paid again.
 */
#include "campaign/Achievements.h"
#include "campaign/DailyQuestManager.h"
#include "campaign/DailyRewardManager.h"
#include "campaign/MissionDescription.h"
#include "campaign/RewardGalleryManager.h"
#include "playtest/bot/Bot.h"
#include "state/MissionProgress.h"
#include "support/RewardTest.h"

namespace wk {
namespace {

using enum MissionSetting::MissionType;

class QuestsTest : public RewardTest {
 protected:
  void UntilLoaded() {
    // Gives the tapped change of scene time to begin; otherwise the loader could still be idle and
    // the wait below would end at once.
    game.Wait(0.2);
    game.Until([] { return !SceneLoader::instance->Busy(); }, "the next scene");
  }
};

TEST_F(QuestsTest, OnlyTheNextQuestStartsAndOnlyForItsOwnPrice) {
  // One quest is won, so the next is missions[1], which the book calls Quest2: buttons count from
  // 1, the list from 0.
  QuestProgress(week_quest).maxCompletedQuest = 1;
  const MissionSetting& next = *QuestPack(week_quest).missions[1];
  Play("tap QuestsButton\nwait 1\ntap WeekTab\nwait 0.2");
  EXPECT_EQ(game.TextOf("MissionsWon"), "1/5");
  EXPECT_TRUE(game.Sees("Quest1/Won"));
  EXPECT_THROW(Play("tap Quest3/Start\nuntil MissionDesc 1"), PlaytestError);

  // One unit short of the price must open the energy window and leave the energy as it was.
  data().curEnergy = next.energyPrice - 1;
  Play("tap Quest2/Start\nwait 1\ntap StartQuest\nuntil \"Energy Buy\" 2\ntap \"Energy Buy/Close\"\nwait 0.5");
  EXPECT_EQ(data().curEnergy, next.energyPrice - 1);
  EXPECT_FALSE(MissionDescription::instance->isQuestCard);

  data().curEnergy = next.energyPrice;
  // A difficulty other than 0 is set first, so that the 0 expected below shows that starting a
  // quest resets it.
  data().curDifficulty = 2;
  Play("tap StartQuest");
  UntilLoaded();
  EXPECT_EQ(&CurrentMission(), &next);
  EXPECT_EQ(data().curDifficulty, 0);
  EXPECT_EQ(data().curEnergy, 0);
}

// The card lies in front of every normal window, so whatever the energy windows lead to must put it away.
TEST_F(QuestsTest, TheEnergyWindowsOfAQuestLeadPastItsCard) {
  const MissionSetting& quest = *QuestPack(daily_quest).missions[0];
  // With one potion the way leads through UsePotion to the storage, with none through ToShop to
  // the shop.
  for (const auto& [potions, way, window] : {std::tuple{1, "UsePotion", "Storage"}, {0, "ToShop", "Shop"}}) {
    SCOPED_TRACE(window);
    // Set again in each round, because the potion of the first round fills the energy up to its
    // cap.
    data().curEnergy = quest.energyPrice - 1;
    data().resources.energyPotion = potions;
    Play(fmt::format("tap QuestsButton\nwait 1\ntap Quest1/Start\nwait 1\ntap StartQuest\ntap {}\nuntil {}\nwait 1",
                     way, window));
    EXPECT_FALSE(game.Sees("MissionDesc"));
    if (potions > 0) {
      Play("tap Use\nuntil \"Energy Restored\"\ntap Ok\nwait 0.5");
      EXPECT_EQ(data().curEnergy, data().maxEnergy);
    }
    Play(fmt::format("tap {}/Close\nwait 0.5", window));
  }
}

TEST_F(QuestsTest, AChestGrantsItsOwnPackAndOnlyThatOneIsRememberedAsTaken) {
  for (const auto& [kind, tab] : {std::pair{week_quest, "WeekTab"}, {month_quest, "MonthTab"}}) {
    EXPECT_FALSE(QuestProgress(kind).rewardReceived);
    // As many wins as the pack has missions makes the chest ready without playing a battle.
    QuestProgress(kind).maxCompletedQuest = std::ssize(QuestPack(kind).missions);
    Play(fmt::format("tap QuestsButton\nwait 1\ntap {}\ntap TakeChest\ntap TakeReward", tab));
    EXPECT_EQ(Granted(), RewardCells(QuestPack(kind).reward));

    game.Wait(1);
    // After the restart the flag has to come from what was saved. The daily flag is checked too,
    // so that one chest can't mark another kind as taken.
    game.Restart();
    EnterMenu();
    EXPECT_TRUE(QuestProgress(kind).rewardReceived);
    EXPECT_FALSE(QuestProgress(daily_quest).rewardReceived);
  }
}

TEST_F(QuestsTest, TheBookStaysShutOnceEveryChestIsTakenUnlessPacksRotate) {
  EXPECT_FALSE(DailyQuestManager::Claim(daily_quest));
  QuestProgress(daily_quest) = QuestProgress(week_quest) = QuestProgress(month_quest) = {10, true};
  Play("tap QuestsButton\nuntil \"Modal Info\" 1\ntap Ok\nwait 0.5");

  // An untaken weekly chest and rotating packs open the book again. Pack 6 is followed by pack 0,
  // and the daily count starts afresh at 0 of 3.
  QuestProgress(week_quest) = {};
  data().rotateDailyQuests = true;
  data().curDailyQuestPackIndex = 6;
  Play("tap QuestsButton\nwait 1");
  EXPECT_EQ(data().curDailyQuestPackIndex, 0);
  EXPECT_EQ(game.TextOf("MissionsWon"), "0/3");
}

TEST_F(QuestsTest, EightDaysOfRewardsAreEachGrantedExactlyOnce) {
  constexpr double kDay = 24 * 60 * 60;
  // Takes a snapshot, comes back to the game and expects the same balance, after which neither
  // claim may pay again.
  const auto expectNothingLeftOrLost = [&] {
    const Resource balance = data().resources;
    const auto volumes = data().volumes;
    ComeBack();
    // Stops before science_book, since books are kept as volumes and are compared by their number
    // below.
    for (int type = 0; type < static_cast<int>(ResourceType::science_book); ++type) {
      EXPECT_NEAR(data().resources.Amount(ResourceType(type)), balance.Amount(ResourceType(type)), 0.1f) << type;
    }
    EXPECT_EQ(data().resources.energyPotion, balance.energyPotion);
    EXPECT_EQ(data().volumes.size(), volumes.size());
    EXPECT_FALSE(DailyRewardManager::Claim() || DailyQuestManager::Claim(daily_quest));
  };

  const DailyQuestPackSetting* wonPack = nullptr;
  const DailyQuestPackSetting* yesterdaysPack = nullptr;
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day);
    ComeBack(day > 0 ? kDay : 0);
    // The series has six days, so day 6 is expected to pay as day 0 and day 7 as day 1.
    ASSERT_EQ(data().dailyRewardDay, day % 6);
    Play("tap TakeDaily\ntap TakeReward\ntap DailyReward/Close\nwait 0.5");
    if (day == 5) {
      // This day pays a chest with drawn contents, so only the number of cells can be foretold.
      EXPECT_EQ(std::ssize(Granted()), settings().chestSetting[1].slotAmount + 1);
    } else {
      EXPECT_EQ(Granted(), RewardCells(DailyRewardManager::GetRewardSeria()[day % 6]));
    }
    EXPECT_EQ(QuestProgress(daily_quest).maxCompletedQuest, 0);
    EXPECT_FALSE(QuestProgress(daily_quest).rewardReceived);
    // The exchange hands back yesterday's pack while storing today's. On day 0 it hands back null,
    // which differs from any pack.
    EXPECT_NE(std::exchange(yesterdaysPack, &QuestPack(daily_quest)), &QuestPack(daily_quest));

    // The packs take turns, and the first asks for nothing but archers.
    if (data().curDailyQuestPackIndex == 0 && !wonPack) {
      // Remembered so that the battles are played once, even if pack 0 comes round again within
      // the eight days.
      wonPack = &QuestPack(daily_quest);
      Play("tap QuestsButton");
      for (int quest = 1; quest <= 3; ++quest) {
        Play(fmt::format("wait 1\ntap Quest{}/Start\nwait 1\ntap StartQuest", quest));
        UntilLoaded();
        ASSERT_TRUE(PlayBattle(game));
        Play("wait 8");
        if (game.Sees("AdCard")) Play("tap CloseAd");
        Play("tap ToMap");
        UntilLoaded();
      }
      Play("wait 1\ntap TakeChest\ntap TakeReward");
      EXPECT_EQ(Granted(), RewardCells(wonPack->reward));
      EXPECT_FALSE(game.Sees("TakeChest"));

      const auto& hunter = settings().catalog.At<AchivementSetting>("weed-puller");
      Play("tap Book/Close\nwait 1\ntap AchievementsButton\nwait 1\ntap weed-puller/Claim\ntap TakeReward");
      Play("tap Book/Close\nwait 1");
      // The tier after claiming is compared again after the return, to show that a claimed
      // achievement stays claimed.
      const int tiers = AchivementRecord(hunter).curLevel;
      EXPECT_GT(AchivementRecord(settings().catalog.At<AchivementSetting>("tower-raiser")).count, 0);

      // Quests earn no experience; the campaign does.
      Play("mission 3\nautoplay\nwait 8");
      ReloadMenu();
      Play("wait 1\ntap GalleryButton\ntap TakeAll\ntap TakeReward");
      expectNothingLeftOrLost();
      EXPECT_EQ(AchivementRecord(hunter).curLevel, tiers);
      EXPECT_FALSE(RewardGalleryManager::RewardWaits());
    } else {
      expectNothingLeftOrLost();
    }
  }
  // Without this the test would pass even if pack 0 had never come up and no quest had been
  // played.
  EXPECT_TRUE(wonPack);
}

}  // namespace
}  // namespace wk
