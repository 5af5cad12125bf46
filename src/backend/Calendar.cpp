// What turns with the days: quest periods, the daily reward, the shop's offer and the cooldowns of ads.
//
// The client learns of a new period only by asking, at login. So a period turns when it is asked for, and a win or a
// claim in a run that has outlasted midnight still counts for the pack or the card that the player saw.

#include <algorithm>

#include "backend/Operations.h"
#include "online/protocol/Periods.h"
#include "state/config/Settings.h"

namespace wk::backend {
namespace {

// The values are indexes into kQuestPeriods, the account's quests and the packs in AddQuestWin, so
// all of these must keep the same order.
enum QuestKind { day, week, month };
constexpr std::array kQuestPeriods = {kDayQuestPeriod, kWeekQuestPeriod, kMonthQuestPeriod};

// Turns the period as well as reporting it. With period 101 stored, asking in 102 puts the
// progress back to its defaults; asking again in 102 finds equal numbers and keeps what has been
// won since.
template <QuestKind kind>
PlayerDailyQuestData GetQuests(Visit& visit, const GetInfo_big&) {
  QuestProgress& progress = visit.account.quests[kind];
  const int period = PeriodNumber(visit.now, kQuestPeriods[kind]);
  if (period > progress.period) progress = {};
  progress.period = period;
  return {progress.won, DateTimeText(PeriodStart(period, kQuestPeriods[kind])), progress.rewardTaken};
}

template <QuestKind kind>
void AddQuestWin(Visit& visit, const GetInfo_big&) {
  const Settings& settings = visit.settings;
  // Pointers keep the pack lists from being copied, and the reference stays good after the array
  // is gone because it leads into the settings.
  const auto& packs = *std::array{&settings.dailyQuestPackSettings, &settings.weekQuestPackSettings,
                                  &settings.monthQuestPackSettings}[kind];
  // Packs of one kind are equally long.
  int& won = visit.account.quests[kind].won;
  // Wins stop counting when the pack is complete: with three missions, a fourth win leaves the
  // count at 3. Without packs nothing is counted.
  if (!packs.empty() && won < std::ssize(packs.front().missions)) ++won;
}

// Setting the flag twice does no harm. It stays set until GetQuests turns the period.
template <QuestKind kind>
void TakeQuestReward(Visit& visit, const GetInfo_big&) {
  visit.account.quests[kind].rewardTaken = true;
}

void TakeDailyReward(Visit& visit, const GetInfo_small&) { visit.account.dailyReward.taken = true; }
// The moment itself is stored, not a time left, and LogIn reports it to the client.
void OpenAdChest(Visit& visit, const GetInfo_small&) { visit.account.adChestOpened = TicksOf(visit.now); }
void StartAdMission(Visit& visit, const GetInfo_small&) { visit.account.adMissionStarted = TicksOf(visit.now); }

}  // namespace

// A blank account starts in the current periods. Otherwise the first GetQuests would see a newer
// period and wipe any wins counted before it.
void BeginQuests(Visit& visit) {
  for (const QuestKind kind : {day, week, month}) {
    visit.account.quests[kind].period = PeriodNumber(visit.now, kQuestPeriods[kind]);
  }
}

// The cards advance only for a reward taken on the day just before. If card 2 was offered on day
// 100 and taken, a login on day 101 offers card 3; a login on day 102, or an untaken card, starts
// again at card 0. So does the day after the chest card. A second login on the same day changes
// nothing.
void OfferDailyReward(Visit& visit) {
  DailyReward& reward = visit.account.dailyReward;
  const int today = PeriodNumber(visit.now, kDayQuestPeriod);
  if (today > reward.offeredOn) {
    const bool goesOn = reward.taken && today == reward.offeredOn + 1 && reward.card < kDailyRewardChestDay;
    reward = {.card = goesOn ? reward.card + 1 : 0};
  }
  // Must follow the comparison above, which needs the day of the previous offer.
  reward.offeredOn = today;
}

// Without day packs there is nothing to announce, whatever the count says.
bool HasNewDayQuests(const Visit& visit) {
  return !visit.settings.dailyQuestPackSettings.empty() && visit.account.quests[day].won == 0;
}

// Depends on the content and the date alone, so every player gets the same offers on a day. Packs
// take turns by remainder: day 100 with 7 packs gives pack 2, and the highest id is 6.
DailyQuestData TodaysOffers(const Settings& settings, DateTime now) {
  const int today = PeriodNumber(now, kDayQuestPeriod);
  const int thisWeek = PeriodNumber(now, kWeekQuestPeriod);
  // At least 1, because the remainder by zero is undefined. With no packs both the id and the
  // highest id are 0.
  const int dayPacks = std::max<int>(1, settings.dailyQuestPackSettings.size());
  const int weekPacks = std::max<int>(1, settings.weekQuestPackSettings.size());
  return {.dayQuestId = today % dayPacks,
          .dayQuestMaxId = dayPacks - 1,
          .questForDay = DateTimeText(PeriodStart(today, kDayQuestPeriod)),
          .weekQuesstid = thisWeek % weekPacks,
          .weekQuestMaxId = weekPacks - 1,
          .endWeekQuest = DateTimeText(PeriodStart(thisWeek + 1, kWeekQuestPeriod)),
          .curShId = today % kMaterialCount,
          .maxShId = kMaterialCount - 1,
          .prevShId = (today - 1) % kMaterialCount,
          .scrolMedal = today % 2 == 0};
}

// The requests do not say which kind of quest they mean; the path does, so each kind has its own
// instance of the template.
void AddCalendarOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.getPlayerDailyQuestLink, GetQuests<day>);
  operations.Add(paths.getPlayerWeekQuestLink, GetQuests<week>);
  operations.Add(paths.getPlayerMonthQuestLink, GetQuests<month>);
  operations.Add(paths.addDailyQuestProgresLink, AddQuestWin<day>);
  operations.Add(paths.addWeekQuestProgresLink, AddQuestWin<week>);
  operations.Add(paths.addMonthQuestProgresLink, AddQuestWin<month>);
  operations.Add(paths.setDailyQuestRewardReceivedLink, TakeQuestReward<day>);
  operations.Add(paths.setWeekQuestRewardReceivedLink, TakeQuestReward<week>);
  operations.Add(paths.setMonthQuestRewardReceivedLink, TakeQuestReward<month>);
  operations.Add(paths.setDailyRewardReceivedLink, TakeDailyReward);
  operations.Add(paths.setAdsChestTimeLink, OpenAdChest);
  operations.Add(paths.setAdsMissionStartTimeLink, StartAdMission);
}

}  // namespace wk::backend
