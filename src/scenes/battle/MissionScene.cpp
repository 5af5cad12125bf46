/*
 * Finds the mission that belongs to a scene name and builds its battle. FindMissionScene makes
 * sure that this mission is the chosen one and returns a Scene with BuildMission as its builder.
 * BuildMission takes no mission as an argument and reads the chosen one instead, so the choice has
 * to come first. It then makes the pools, the field, the managers and the interface, and joins up
 * the parts that were made before their partners existed.
 */
#include "scenes/battle/MissionScene.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/TimerIndicator.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WaveRewardGenerator.h"
#include "battle/units/BuildManager.h"
#include "battle/units/EnemySpawner.h"
#include "engine/render/Camera.h"
#include "frame/SceneLoader.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/Magic.h"
#include "scenes/battle/ResultWindows.h"
#include "scenes/battle/SpawnPanel.h"
#include "scenes/battle/TowerTemplates.h"
#include "scenes/tutorial/Tutorial.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr int kResourceHints = 12;

void BuildPools(Object& scene, const MissionSetting& mission) {
  // A reference to the component's own list, which is filled in place. The enemy pools are
  // assigned and so replace its contents; the others must therefore be appended after them.
  auto& pools = scene.AddChild("Pools").Add<PoolSetup>().pools;
  pools = EnemyPools(mission);
  std::ranges::move(TowerPools(), std::back_inserter(pools));
  std::ranges::move(SpellPools(), std::back_inserter(pools));
  pools.push_back({ResourceHintTemplate(), kResourceHints});
}

// Things start in the order in which they are made here: the standing towers and the first waves are there by the time
// that the battle is set going, and the interface looks at them last.
void BuildMission(Object& scene) {
  const MissionSetting& mission = CurrentMission();
  BuildPools(scene, mission);
  const Battlefield field = BuildBattlefield(scene, mission);
  BuildWeather(scene, *field.camera);
  SpellManager& spells = BuildSpells(scene, field);

  Object& managers = scene.AddChild("Managers");
  BuildManager& builder = managers.Add<BuildManager>();
  builder.towerParent = field.towerParent;
  builder.prefabOf = TowerTemplate;
  managers.Add<WaveGenerator>();
  managers.Add<WaveRewardGenerator>();
  MissionManager& runner = managers.Add<MissionManager>();
  GameManager& game = managers.Add<GameManager>();

  const Hud hud = BuildHud(scene, *field.camera);
  // The spells were built before the interface, so their view can be linked only now.
  spells.aimView = hud.controls["AimView"];
  // missionTimerObj is set while BuildHud runs, and Require expects a TimerIndicator on it.
  runner.timerIndicator = hud.ui.missionTimerObj->Require<TimerIndicator>();
  // The test mission needs at least one spawner, since at(0) throws on an empty list.
  if (IsTestMission(mission)) BuildSpawnPanel(*hud.controls, *field.spawners.at(0));
  BuildResultWindows(hud, game);
  MarkBattleTargets(scene, field);
}

}  // namespace

// Returns nothing when no mission owns the name, so that the caller can tell it is no mission
// scene.
std::optional<Scene> FindMissionScene(const std::string& name) {
  const MissionSetting* chosen = DataManager::instance->curMissionSetting;
  // A mission that is already chosen is kept if it uses this scene. Otherwise the scene name is
  // tried as a catalog key, and the mission found must name the same scene.
  if (!chosen || chosen->sceneName != name) {
    chosen = DataManager::setting->catalog.Find<MissionSetting>(name);
    if (!chosen || chosen->sceneName != name) return std::nullopt;
    ChooseMission(*chosen, 0);
  }
  // Mission scenes are numbered after the main menu: a missionSceneIndex of 0 comes right behind
  // it, and 3 comes four places behind.
  return Scene{name, SceneLoader::kMainMenuIndex + 1 + chosen->missionSceneIndex, BuildMission};
}

}  // namespace wk
