/*
 * Answers questions about missions by joining the lists in the settings with the player's record
 * in DataManager, and keeps no state of its own. ChooseMission has to run before CurrentMission,
 * which throws otherwise. A campaign mission is placed by its missionSceneIndex, a quest by the
 * number of quests completed in the pack that QuestPack picks.
 */
#include "state/MissionProgress.h"

#include <algorithm>

#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

using MissionType = MissionSetting::MissionType;

// Missions are compared by scene name, not by address, so another setting with the same scene
// matches too. A null `other` matches nothing.
bool SameScene(const MissionSetting& mission, const MissionSetting* other) {
  return other && mission.sceneName == other->sceneName;
}

// An index outside the list gives null, which is how NextMission ends the campaign or a pack.
const MissionSetting* MissionAt(const std::vector<const MissionSetting*>& missions, int index) {
  return index >= 0 && index < std::ssize(missions) ? missions[index] : nullptr;
}

}  // namespace

const MissionSetting& CurrentMission() {
  const MissionSetting* mission = DataManager::instance->curMissionSetting;
  if (!mission) throw std::logic_error("No mission has been chosen");
  return *mission;
}

void ChooseMission(const MissionSetting& mission, int difficulty) {
  DataManager& data = *DataManager::instance;
  // Only the address is kept, so the setting has to outlive the choice.
  data.curMissionSetting = &mission;
  data.curChapter = mission.missionChapter;
  data.curDifficulty = difficulty;
}

bool IsTutorialMission(const MissionSetting& mission) {
  return SameScene(mission, DataManager::setting->startTutorialMission);
}

bool IsTestMission(const MissionSetting& mission) { return SameScene(mission, DataManager::setting->testMission); }

bool IsCampaignMission(const MissionSetting& mission) {
  return mission.missionType == MissionType::company &&
         MissionAt(DataManager::setting->missions, mission.missionSceneIndex);
}

int& DifficultyProgress(int missionIndex) { return DataManager::instance->maxCompletedDifficulty[missionIndex]; }

int HighestOpenDifficulty(int missionIndex) {
  // Difficulties count from 0, so the number won is also the index of the next one: 1 won opens
  // difficulty 1. Once all are won, the clamp stays on the last.
  return std::clamp(DifficultyProgress(missionIndex), 0, kDifficultyCount - 1);
}

int EnergyPrice(const MissionSetting& mission, int difficulty) {
  constexpr int kEnergyPerDifficulty = 2;
  // At difficulty 2 a campaign mission costs 4 energy more than its base price.
  return mission.energyPrice + (IsCampaignMission(mission) ? kEnergyPerDifficulty * difficulty : 0);
}

const TowerSetting* MissingTower(const MissionSetting& mission) {
  for (const TargetSetting& target : mission.targets) {
    if (target.targetType != TargetSetting::TargetType::build) continue;
    const TowerSetting* tower = target.buildTarget.setting;
    // Level 0 already counts as learned. A tower without a science is never missing.
    if (tower->buildScienceSetting && DataManager::instance->Level(*tower->buildScienceSetting) < 0) return tower;
  }
  return nullptr;
}

const DailyQuestPackSetting& QuestPack(MissionType type) {
  const Settings& settings = *DataManager::setting;
  const DataManager& data = *DataManager::instance;
  // `at` throws when the index has no pack. Types other than week and month fall through to the
  // daily pack.
  if (type == MissionType::week_quest) return settings.weekQuestPackSettings.at(data.curWeekQuestPackIndex);
  if (type == MissionType::month_quest) return settings.monthQuestPackSettings.at(data.curMonthQuestPackIndex);
  return settings.dailyQuestPackSettings.at(data.curDailyQuestPackIndex);
}

DailyQuestsData& QuestProgress(MissionType type) {
  DataManager& data = *DataManager::instance;
  if (type == MissionType::week_quest) return data.weekQuestsData;
  if (type == MissionType::month_quest) return data.monthQuestsData;
  return data.dailyQuestsData;
}

const MissionSetting* NextMission(const MissionSetting& mission) {
  const MissionType type = mission.missionType;
  if (type == MissionType::company) return MissionAt(DataManager::setting->missions, mission.missionSceneIndex + 1);
  // The count of completed quests is the index of the next: after 2, missions[2] is the third. The
  // win must be recorded before this call, since `mission` gives only the type here.
  return MissionAt(QuestPack(type).missions, QuestProgress(type).maxCompletedQuest);
}

}  // namespace wk
