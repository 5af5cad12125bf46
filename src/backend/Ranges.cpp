// What a stored account may hold. The database may have been damaged or edited by hand, or written by another version,
// so each number that an operation takes as an index, a count, a cap or a term of a sum is brought into its range when
// the account is opened, with a line in the log, and is kept so. Rows that name what the content lacks are no operation's
// business, and may be a later version's: they are kept as they are, and the game leaves them out.

#include <fmt/format.h>

#include <algorithm>

#include "backend/Operations.h"
#include "online/protocol/Bounds.h"
#include "online/protocol/Periods.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Research.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"

namespace wk::backend {
namespace {

int Count(const auto& list) { return static_cast<int>(list.size()); }

// Brings into range the entries whose key `known` accepts.
template <class Value>
void KeepKnown(std::map<int, Value>& entries, const auto& known, const auto& bound) {
  for (auto& [key, value] : entries) {
    if (known(key)) bound(key, value);
  }
}

// A moment that the protocol can tell. Those yet to come stand, since the clock may have been put back.
Moment KnownMoment(std::string_view what, Moment moment) { return Bounded(what, moment, Moment{0}, kLatestTicks); }

template <class Setting>
void KeepUpgrades(Visit& visit, Upgrades& upgrades, std::string_view kind, const auto& settingOf) {
  const auto known = [&](int id) { return settingOf(id) != nullptr; };
  KeepKnown(upgrades.levels, known, [&](int id, int& level) {
    level = Bounded(fmt::format("The level of {} {}", kind, id), level, 0, Count(settingOf(id)->buildScienceLevels));
  });
  for (auto entry = upgrades.running.begin(); entry != upgrades.running.end();) {
    auto& [id, work] = *entry;
    if (!known(id)) {
      ++entry;
      continue;
    }
    const auto& levels = settingOf(id)->buildScienceLevels;
    const auto reached = upgrades.levels.find(id);
    const std::optional<int> level = LevelInWork(fmt::format("The level in work of {} {}", kind, id), work.level,
                                                 reached == upgrades.levels.end() ? 0 : reached->second, Count(levels));
    if (!level) {
      entry = upgrades.running.erase(entry);
      continue;
    }
    work.level = *level;
    // The time left goes to the client as an int of seconds. No more than the level's whole time is ever left, even
    // when the clock has been put back.
    const std::chrono::seconds longest(UpgradeSeconds(levels[work.level - 1].upTimeHours, 1, visit.testerBuild));
    work.ends = Bounded(fmt::format("The end of the work on {} {}", kind, id), work.ends, Moment{0},
                        TicksOf(visit.now + longest));
    ++entry;
  }
}

}  // namespace

void KeepInRange(Visit& visit) {
  Account& account = visit.account;
  const Settings& settings = visit.settings;
  const DateTime now = visit.now;
  // An account that has not been furnished yet holds nothing.
  if (account.created == 0) return;

  account.created = Bounded("created", account.created, Moment{1}, kLatestTicks);
  account.avatar = Bounded("avatar", account.avatar, 0, Count(settings.avatar) - 1);
  account.frame = Bounded("frame", account.frame, 0, Count(settings.avatarFrame) - 1);
  for (std::size_t place = 0; place < account.resources.size(); ++place) {
    account.resources[place] = Bounded(fmt::format("resources[{}]", place), account.resources[place], 0);
  }
  account.energyCap = EnergyCap("energyCap", account.energyCap, settings);
  account.energy = Bounded("energy", account.energy, 0);
  account.lastEnergyTick = KnownMoment("lastEnergyTick", account.lastEnergyTick);

  const int missions = Count(settings.missions);
  KeepKnown(
      account.difficultiesCleared, [&](int mission) { return mission >= 0 && mission < missions; },
      [](int mission, int& won) {
        won = Bounded(fmt::format("The difficulties won of mission {}", mission), won, 1, kDifficultyCount);
      });
  account.campaignLevel = CampaignLevel("campaignLevel", account.campaignLevel, account.difficultiesCleared, settings);
  account.chapter = Bounded("chapter", account.chapter, 0, Count(settings.chapters));
  KeepKnown(
      account.tutorialPacks, [](int pack) { return pack >= 0 && pack < kTutorialPackCount; },
      [](int pack, int& done) { done = Bounded(fmt::format("Tutorial pack {}", pack), done, 1, 1); });
  account.companyPoints = Bounded("companyPoints", account.companyPoints, 0);
  account.warPoints = Bounded("warPoints", account.warPoints, 0);
  account.galleryPoints = Bounded("galleryPoints", account.galleryPoints, 0);
  account.galleryRewardsTaken =
      Bounded("galleryRewardsTaken", account.galleryRewardsTaken, 0, Count(settings.rewardDatas));

  const auto achievementOf = [&](int index) -> const AchivementSetting* {
    const auto found = std::ranges::find(settings.achivementSetting, index, &AchivementSetting::index);
    return found == settings.achivementSetting.end() ? nullptr : *found;
  };
  KeepKnown(
      account.achievements, [&](int index) { return achievementOf(index) != nullptr; },
      [&](int index, AchivementData& record) {
        record.id = index;
        record.count = Bounded(fmt::format("The count of achievement {}", index), record.count, 0);
        record.curLevel = Bounded(fmt::format("The tiers taken of achievement {}", index), record.curLevel, 0,
                                  Count(achievementOf(index)->levelDatas));
      });

  KeepUpgrades<BuildScienceSetting>(visit, account.buildings, "building",
                                    [&](int id) { return settings.Building(id); });
  KeepUpgrades<ScienceSetting>(visit, account.sciences, "science", [&](int id) -> const ScienceSetting* {
    return id > 0 ? settings.Science(ScienceIndexOf(id)) : nullptr;
  });
  KeepKnown(
      account.volumes, [&](int volume) { return volume >= 1 && volume <= Count(settings.volumeSettings); },
      [](int volume, int& copies) { copies = Bounded(fmt::format("The copies of volume {}", volume), copies, 0); });

  const std::array packs = {&settings.dailyQuestPackSettings, &settings.weekQuestPackSettings,
                            &settings.monthQuestPackSettings};
  const std::array periods = {kDayQuestPeriod, kWeekQuestPeriod, kMonthQuestPeriod};
  for (std::size_t kind = 0; kind < account.quests.size(); ++kind) {
    QuestProgress& quests = account.quests[kind];
    // Packs of one kind are equally long.
    const int missionsOfPack = packs[kind]->empty() ? 0 : Count(packs[kind]->front().missions);
    quests.period = Bounded(fmt::format("quests[{}].period", kind), quests.period, 0, PeriodNumber(now, periods[kind]));
    quests.won = Bounded(fmt::format("quests[{}].won", kind), quests.won, 0, missionsOfPack);
  }
  DailyReward& daily = account.dailyReward;
  daily.offeredOn = Bounded("dailyReward.offeredOn", daily.offeredOn, 0, PeriodNumber(now, kDayQuestPeriod));
  daily.card = Bounded("dailyReward.card", daily.card, 0, kDailyRewardChestDay);
  account.adChestOpened = KnownMoment("adChestOpened", account.adChestOpened);
  account.adMissionStarted = KnownMoment("adMissionStarted", account.adMissionStarted);
}

}  // namespace wk::backend
