/*
 * Measures missions one by one with the whole castle unlocked, so that no result depends on what
 * earlier battles earned. PlaySurvey logs in through Battles, completes every upgrade, cuts the
 * list of stops to the plan's range, and rehearses each stop until it is won or its tries run out.
 */
#include "playtest/campaign/Survey.h"

#include "castle/UpgradeTimers.h"
#include "playtest/campaign/Steward.h"
#include "playtest/campaign/Table.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr int kMostAttempts = 3;

// The place counts from 0 within a quest pack; a campaign mission leaves it at 0.
struct Stop {
  const MissionSetting* mission;
  int placeInPack = 0;
};

std::vector<Stop> Itinerary(const Plan& plan) {
  const Settings& settings = *DataManager::setting;
  std::vector<Stop> stops;
  for (const MissionSetting* mission : settings.missions) stops.push_back({mission});
  for (const auto* packs :
       {&settings.dailyQuestPackSettings, &settings.weekQuestPackSettings, &settings.monthQuestPackSettings}) {
    for (const DailyQuestPackSetting& pack : *packs) {
      for (int place = 0; place < std::ssize(pack.missions); ++place) stops.push_back({pack.missions[place], place});
    }
  }
  // Both ends count from 1 in the full list, so the tail is cut before the head. From 3 to 5 first
  // keeps five stops and then drops two, leaving the third, fourth and fifth. The bounds by size
  // let a range beyond the end give an empty list.
  stops.resize(std::min<std::size_t>(stops.size(), plan.last));
  stops.erase(stops.begin(), stops.begin() + std::min<std::size_t>(stops.size(), plan.first - 1));
  return stops;
}

// On the device only. The volumes are left on the shelf.
void UnlockEverything() {
  const DataManager& data = *DataManager::instance;
  // The level is read anew on each turn, so the upgrade called here has to raise it at once, or
  // the loop would not end. From level -1, a setting with three levels takes three calls.
  const auto complete = [&](const auto& setting, auto upgrade) {
    while (data.Level(setting) + 1 < std::ssize(setting.buildScienceLevels))
      (*UpgradeTimers::instance.*upgrade)(setting);
  };
  for (const auto* building : data.setting->buildScienceSettings) complete(*building, &UpgradeTimers::UpgradeBuilding);
  for (const auto* science : data.setting->scienceSettings) complete(*science, &UpgradeTimers::UpgradeScience);
  FillSpellLoadout();
}

}  // namespace

bool PlaySurvey(Playtest& game, const Plan& plan, std::ostream& output) {
  // Comes first, since its constructor logs in, and the upgrades and the itinerary work on the
  // data of that account.
  Battles battles(game, plan);
  UnlockEverything();
  const std::vector<Stop> stops = Itinerary(plan);
  Table table(output, std::ssize(stops));
  for (const auto& [mission, placeInPack] : stops) {
    const bool isQuest = !IsCampaignMission(*mission);
    // A quest's enemies grow stronger through its pack, and it has only the one difficulty.
    if (isQuest) QuestProgress(mission->missionType).maxCompletedQuest = placeInPack;
    const int difficulty = isQuest ? 0 : plan.difficulty;

    Table::Row row{mission};
    if (plan.margin) row.margin = battles.Margin(*mission, difficulty);
    while (!row.last.won && row.attempts < (plan.idle ? 1 : kMostAttempts)) {
      ++row.attempts;
      row.last = battles.Rehearse(*mission, difficulty);
    }
    table.Add(row);
  }
  return table.Finish();
}

}  // namespace wk
