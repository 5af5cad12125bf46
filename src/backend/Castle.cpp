// Buildings, sciences and volumes.

#include <fmt/format.h>

#include "backend/Operations.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Research.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk::backend {
namespace {

// Bounds the text before it is parsed and stored.
constexpr int kLongestSlotsText = 1024;
constexpr int kLastVolumeSlot = 15;

// Looks up without inserting, as operator[] would, so asking about an unknown id adds no entry to
// the account.
template <class Value>
Value ValueOr(const std::map<int, Value>& values, int key, Value fallback) {
  return values.contains(key) ? values.at(key) : fallback;
}

// The client pays for the work and counts its builders. It counts down by its own clock, too, and may have finished the
// level before a moment sooner than we would have.
template <class Setting>
void StartWork(Visit& visit, Upgrades& upgrades, const GetInfoP2_big& request, const Setting* setting, float factor) {
  const int id = request.value1;
  if (!setting) throw Refusal(kBadRequest, fmt::format("value1 is {}, which names nothing", id));
  // The level under way counts as reached, since the client may already have finished it. With
  // level 2 done and 3 running, reached is 3 and a request for 4 is in order. An id with neither
  // starts from 0. The upper bound also stops at the last level that the content has.
  const int reached = upgrades.running.contains(id) ? upgrades.running[id].level : ValueOr(upgrades.levels, id, 0);
  const int level =
      InRange("value2", request.value2, 1, std::min<int>(reached + 1, setting->buildScienceLevels.size()));
  // A request is sent again when its answer was lost.
  if (level <= reached) return;

  // Levels count from 1, the list from 0.
  const float hours = setting->buildScienceLevels[level - 1].upTimeHours;
  const std::chrono::seconds duration(UpgradeSeconds(hours, factor, visit.testerBuild));
  // The new work replaces the running entry, so the level that it held is booked as finished
  // first; otherwise it would be lost. For an id with nothing reached no level 0 is stored.
  if (reached > 0) upgrades.levels[id] = reached;
  upgrades.running[id] = {level, TicksOf(visit.now + duration)};
}

// WorkOutBuildTimeFactors stores only factors other than 1, hence the fallback. An unknown
// building is refused in StartWork.
void StartBuild(Visit& visit, const GetInfoP2_big& request) {
  StartWork(visit, visit.account.buildings, request, visit.settings.Building(request.value1),
            ValueOr(visit.account.buildTimeFactors, request.value1, 1.f));
}

// Requests and the account use the science's id, the settings its index. So only the lookup is
// converted, and the level is stored under the id as sent. Sciences have no time factor.
void StartLearn(Visit& visit, const GetInfoP2_big& request) {
  const int itemIndex = ScienceIndexOf(InRange("value1", request.value1, 1));
  StartWork(visit, visit.account.sciences, request, visit.settings.Science(itemIndex), 1);
}

// The member pointer is a template argument, so that one body serves buildings and sciences and
// each instance is still a plain function that Operations::Add can take.
template <class Row, Upgrades Account::*upgrades>
std::vector<Row> GetLevels(Visit& visit, const GetInfo_big&) {
  std::vector<Row> rows;
  for (const auto& [id, level] : (visit.account.*upgrades).levels) rows.push_back({id, level});
  return rows;
}

template <class Row, Upgrades Account::*upgrades>
std::vector<Row> GetTimers(Visit& visit, const GetInfo_big&) {
  std::vector<Row> rows;
  for (const auto& [id, work] : (visit.account.*upgrades).running) {
    // Rounded up, so that the client does not count the work as done too soon: 90.2 seconds left
    // are sent as 91.
    const auto left = std::chrono::ceil<std::chrono::seconds>(DateTimeOfTicks(work.ends) - visit.now);
    rows.push_back({visit.id, id, work.level, static_cast<int>(left.count())});
  }
  return rows;
}

// Volumes are numbered from 1, so the count itself is still a valid number.
int KnownVolume(const Visit& visit, int volume) {
  return InRange("The volume", volume, 1, static_cast<int>(visit.settings.volumeSettings.size()));
}

std::map<int, int> GetVolumes(Visit& visit, const GetInfo_small&) { return visit.account.volumes; }

// A volume that the account lacks starts from 0, so the first copy makes 1. The number is checked
// before the entry is made.
void AddVolume(Visit& visit, const GetInfoP1_small& request) {
  AddSaturating(visit.account.volumes[KnownVolume(visit, request.value)], 1);
}

// The text is kept as it came; it is parsed here only to check the slots, 0 to 15, and the volumes
// in them. WorkOutBuildTimeFactors parses the stored text again at login and relies on this check.
void SetVolumeSlots(Visit& visit, const GetInfoP1_small_string& request) {
  visit.account.volumeSlots = OfLength("value", request.value, 0, kLongestSlotsText);
  for (const auto& [slot, volume] : ReadOrRefuse<VolumeSlots>(request.value)) {
    InRange("The slot", slot, 0, kLastVolumeSlot);
    KnownVolume(visit, volume);
  }
}

}  // namespace

// Moves finished work from running to levels, for buildings and sciences alike. Work that ends
// exactly now is due. The predicate may write to levels because the erasing goes on in the other
// map.
void FinishDueWork(Visit& visit) {
  for (Upgrades* upgrades : {&visit.account.buildings, &visit.account.sciences}) {
    std::erase_if(upgrades->running, [&](const auto& entry) {
      const bool due = entry.second.ends <= TicksOf(visit.now);
      if (due) upgrades->levels[entry.first] = entry.second.level;
      return due;
    });
  }
}

void GrantStartingBuildings(Visit& visit) {
  for (const BuildScienceSetting* building : visit.settings.buildScienceSettings) {
    // The content counts starting levels from 0, and a negative one grants nothing. The account
    // counts from 1, so startLevel 0 becomes level 1. try_emplace leaves a building that already
    // has a level as it is.
    if (building->startLevel < 0) continue;
    visit.account.buildings.levels.try_emplace(building->itemIndex, building->startLevel + 1);
  }
}

// Uses finished sciences only; one still being learned does not shorten anything yet. StartBuild
// reads the result, so it must be worked out before a building is started.
void WorkOutBuildTimeFactors(Visit& visit) {
  Account& account = visit.account;
  const auto slots = ReadJson<VolumeSlots>(account.volumeSlots);
  const auto levelOf = [&](const ScienceSetting& science) {
    // Back to counting from 0: a stored level 3 becomes 2, and a science not learned becomes -1.
    return ValueOr(account.sciences.levels, ScienceIdOf(science.itemIndex), 0) - 1;
  };
  // Buildings whose factor is 1 again are not written below, so their old entries must go first.
  account.buildTimeFactors.clear();
  for (const BuildScienceSetting* building : visit.settings.buildScienceSettings) {
    const float factor = ResearchFactor(building->timeReduceSciences, visit.settings, slots, levelOf);
    if (factor != 1) account.buildTimeFactors[building->itemIndex] = factor;
  }
}

void AddCastleOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.getBuildingsLink, GetLevels<BuildingServerData, &Account::buildings>);
  operations.Add(paths.getBuildingTimersLink, GetTimers<TimerBuildingData, &Account::buildings>);
  operations.Add(paths.startBuildLink, StartBuild);
  operations.Add(paths.getSciencesLink, GetLevels<ScienceServerData, &Account::sciences>);
  operations.Add(paths.getScienceTimerLink, GetTimers<TimerScienceData, &Account::sciences>);
  operations.Add(paths.startLearnLink, StartLearn);
  operations.Add(paths.getVolumesLink, GetVolumes);
  operations.Add(paths.addVolumeLink, AddVolume);
  operations.Add(paths.setVolumeSlots, SetVolumeSlots);
}

}  // namespace wk::backend
