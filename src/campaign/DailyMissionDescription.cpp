/*
 * Shows the mission of a quest on a shared card and starts it. UpdatePanel must come first, since
 * StartMission works on the setting stored there. The start checks the loader, the scene and the
 * energy in turn, and pays only after that.
 */
#include "campaign/DailyMissionDescription.h"

#include "battle/flow/WeatherPopup.h"
#include "campaign/MissionDescription.h"
#include "castle/EnergyManager.h"
#include "engine/core/Object.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/MissionSetting.h"

namespace wk {

void DailyMissionDescription::UpdatePanel(const MissionSetting& setting) {
  // Keeps a pointer, so the setting must outlive its use here.
  missionSetting = &setting;
  card->weatherPopup->Owner().SetActive(false);
  card->UpdatePanel(setting, false, false);
}

void DailyMissionDescription::StartMission() {
  const MissionSetting& mission = *missionSetting;
  // The loading screen takes a moment to cover the button, and a second press must not pay again.
  if (SceneLoader::instance->Busy()) return;
  if (!AssetBundleManager::instance->SceneIsReadyToLoad(mission.sceneName)) return;
  AudioManager::instance->PlayEffectSound(AudioManager::enterBattle);
  // With 4 energy a mission for 5 stops here and nothing is taken; with exactly 5 it starts and
  // leaves 0.
  if (DataManager::instance->curEnergy < mission.energyPrice) {
    return SingletoneCanvasManager::instance->ShowNoEnergy(mission, 0);
  }
  EnergyManager::instance->ChangeEnergy(-mission.energyPrice);
  // The choice is recorded before loading begins, so the new scene cannot start without it.
  ChooseMission(mission, 0);
  SceneLoader::instance->LoadScene(mission.sceneName);
}

}  // namespace wk
