// When objectives are met.

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/ObjectivesPanel.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Tower.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/config/EnemySetting.h"

namespace wk {

// Goals are measured from counters that are read afresh here, so a caller has to update its
// counter before it calls. An endless mission and a battle that is already over leave the list of
// targets as it is.
void MissionManager::CheckMissionComplete(TargetType targetType) {
  const MissionSetting* mission = DataManager::instance->curMissionSetting;
  if (!mission) return Log::Info("No missionSetting!");
  if (mission->missionCompleteType == MissionSetting::MissionCompleteType::endless) return;
  if (GameManager::instance->IsOver()) return;

  const auto met = std::ranges::find_if(
      targets, [&](const TargetSetting& target) { return target.targetType == targetType && IsMet(target); });
  const bool anyMet = met != targets.end();
  // The erase comes before the panel's update, because the panel takes an objective for met when
  // it is no longer in this list. The panel is updated even when nothing was met, since the
  // progress it shows may have moved.
  if (anyMet) targets.erase(met);
  ObjectivesPanel::instance->UpdatePanel(targetType);
  if (!anyMet) return;

  UIManager::instance->ShowTargetCompletedItem(targetType);
  if (targets.empty()) {
    // Ends the countdown and the timers that run on this component before the win is declared.
    StopAllRoutines();
    GameManager::instance->SetGameState(GameState::win);
  }
}

bool MissionManager::IsMet(const TargetSetting& target) const {
  switch (target.targetType) {
    // Reaching the wave is not enough: with wavesToWin at 10, the goal stays open at wave 10 while
    // one of its enemies is still alive.
    case TargetType::kill_waves: return wave >= target.wavesToWin && waveAliveEnemiesCount == 0;
    case TargetType::survive_time: return true;  // only asked when the time is up
    case TargetType::build: return TowersMeeting(target.buildTarget) >= target.buildTarget.count;
    case TargetType::get_skill: return TowersMeeting(target.getSkillTarget) >= target.getSkillTarget.towerCount;
    case TargetType::kill_enemies: return enemiesKilled >= target.enemiesToWin;
    case TargetType::kill_enemies_type:
      return KilledOfKind(*target.enemieTypeTarget.setting) >= target.enemieTypeTarget.count;
    case TargetType::resource_grab:
      return std::ranges::all_of(kMaterials, [&](ResourceType material) {
        return missionResources[material] >= target.resourceToWin[material];
      });
    // Falls through to false, so CheckMissionComplete does not close this type.
    case TargetType::timer_to_complete_mission: break;
  }
  return false;
}

int MissionManager::KilledOfKind(const EnemySetting& kind) const {
  for (const EnemiesTypeTarget& kills : enemiesByTypeKilled) {
    // Kinds are compared by name key and not by address, so settings that share a key count as one
    // kind. A kind with no kills yet has no entry and gives 0.
    if (kills.setting->enemyName_key == kind.enemyName_key) return kills.count;
  }
  return 0;
}

int MissionManager::TowersMeeting(const BuildTarget& target) {
  return std::ranges::count_if(BuildManager::instance->towerList, [&](const Handle<Tower>& tower) {
    // A tower's level counts from 0 and the target's from 1: a tower at level 2 meets a target of
    // level 3.
    return tower->setting == target.setting && tower->level + 1 >= target.level;
  });
}

int MissionManager::TowersMeeting(const GetSkillTarget& target) {
  return std::ranges::count_if(BuildManager::instance->towerList, [&](const Handle<Tower>& tower) {
    return tower->setting == target.setting && std::ssize(tower->skillSlot) >= target.skillCount;
  });
}

// Without a survival objective it only counts the battle's seconds.
Routine MissionManager::RunSurviveTimer(int seconds) {
  const bool isObjective = surviveTimer != kNoSurviveTimer;
  while (curSeconds < seconds) {
    co_await Seconds(1);
    // The battle may have ended during the wait, and that second is then not counted.
    if (GameManager::instance->IsOver()) co_return;
    ++curSeconds;
    if (isObjective) ObjectivesPanel::instance->UpdatePanel(TargetType::survive_time);
  }
  if (isObjective) CheckMissionComplete(TargetType::survive_time);
}

}  // namespace wk
