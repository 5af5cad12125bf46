/*
 * Keeps the index of the running mission in the preferences from the loading of its scene until a
 * win, loss or end event clears it. An index that is still there when the menu checks thus means a
 * battle without a result, and the modal is queued. Both of its answers clear the index.
 */
#include "battle/flow/StartedMissionLoader.h"

#include "battle/flow/GameManager.h"
#include "engine/storage/Preferences.h"
#include "frame/AssetBundleManager.h"
#include "frame/EventManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr char kKey[] = "startedMissionIndex";

const MissionSetting* StartedMission() {
  const auto& missions = DataManager::setting->missions;
  const int index = StartedMissionLoader::startedMissionIndex();
  // The range check also turns kNoMission into null, since the largest int lies beyond the list.
  return index >= 0 && index < std::ssize(missions) ? missions[index] : nullptr;
}

}  // namespace

int StartedMissionLoader::startedMissionIndex() { return Preferences::Get().Int(kKey, kNoMission); }

void StartedMissionLoader::SetStartedMissionIndex(int index) { Preferences::Get().SetInt(kKey, index); }

void StartedMissionLoader::OnEnable() {
  Listen(EventManager::OnSceneLoaded, &StartedMissionLoader::OnMissionStarted);
  for (auto* event : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd}) {
    Listen(*event, &StartedMissionLoader::OnMissionFinished);
  }
}

void StartedMissionLoader::OnMissionStarted() {
  // A scene without a GameManager leaves the index alone, or loading the menu would wipe it before
  // the check.
  if (GameManager::instance) SetStartedMissionIndex(CurrentMission().missionSceneIndex);
}

void StartedMissionLoader::CheckStartedMission() {
  if (!StartedMission()) return;
  StartPanelsShowQueue::instance->ShowPanel("ResumeMissionModal", StartPanelsShowQueue::PanelType::singletone_modal);
}

void StartedMissionLoader::StartStartedMission() {
  const MissionSetting* mission = StartedMission();
  // This clears the index, so the mission has to be looked up before it. The offer is used up even
  // when the scene turns out not to be ready.
  DontStartStartedMission();
  if (!mission || !AssetBundleManager::instance->SceneIsReadyToLoad(mission->sceneName)) return;
  ChooseMission(*mission, HighestOpenDifficulty(mission->missionSceneIndex));
  SceneLoader::instance->LoadScene(mission->sceneName);
}

void StartedMissionLoader::DontStartStartedMission() {
  SetStartedMissionIndex(kNoMission);
  SingletoneCanvasManager::instance->ClosePanel();
}

}  // namespace wk
