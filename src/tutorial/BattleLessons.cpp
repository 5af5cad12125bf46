/*
 * Turns moments of a battle into requests for tutorial packs: a wave's start, a wave's end and the
 * first win. Each handler only judges whether its moment has come; TutorialManager still refuses a
 * pack that is finished or comes while another runs.
 */
#include "tutorial/BattleLessons.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Tower.h"
#include "frame/EventManager.h"
#include "state/MissionProgress.h"
#include "tutorial/TutorialManager.h"

namespace wk {

void BattleLessons::OnEnable() {
  Listen(EventManager::OnStartWave, &BattleLessons::OnStartWave);
  Listen(EventManager::OnCompleteWave, &BattleLessons::OnCompleteWave);
  Listen(EventManager::OnWin, [this] { StartRoutine(CheerFirstWin()); });
}

void BattleLessons::OnStartWave() {
  const WaveGeneratorSetting& waves = CurrentMission().waveGeneratorSetting;
  // Holds for every wave from that one on, so a request that was refused is made again at the next
  // wave.
  if (waves.isMovingSpawners && MissionManager::instance->wave >= waves.moveSpawnersInterval) {
    TutorialManager::instance->ShowTutorialPack(TutorialPackType::moving_spawner);
  }
}

void BattleLessons::OnCompleteWave() {
  if (!IsTutorialMission(CurrentMission()) || GameManager::instance->IsOver()) return;
  const auto& towers = BuildManager::instance->towerList;
  const int wave = MissionManager::instance->wave;
  if (wave == 1 && !towers.empty()) {
    // Marks the tower as "first_tower" before asking, so that a step can find it by that name.
    TutorialManager::instance->ShowPackAbout(*towers.front(), "first_tower", TutorialPackType::up_archer);
  }
  if (wave == 2) TutorialManager::instance->ShowTutorialPack(TutorialPackType::build_colossus);
}

Routine BattleLessons::CheerFirstWin() {
  if (CurrentMission().missionSceneIndex != 0) co_return;
  while (!resultButton->ActiveInHierarchy()) co_await NextFrame();
  TutorialManager::instance->ShowTutorialPack(TutorialPackType::win_mission_1);
}

}  // namespace wk
