// The ways out of a battle, and what they cost.

#include "battle/flow/GameManager.h"
#include "castle/EnergyManager.h"
#include "engine/core/Time.h"
#include "frame/AssetBundleManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

// Opens the energy window instead when there is too little.
bool PayEnergy(int cost, const MissionSetting& mission, int difficulty) {
  // The balance is compared before anything is taken, so a refusal leaves it as it was. A balance
  // exactly equal to the cost is enough.
  if (DataManager::instance->curEnergy < cost) {
    SingletoneCanvasManager::instance->ShowNoEnergy(mission, difficulty);
    return false;
  }
  EnergyManager::instance->ChangeEnergy(-cost);
  return true;
}

// The time scale is static and not tied to this battle, so it goes back to 1 before the load;
// otherwise the next scene could inherit a changed speed.
void Enter(const MissionSetting& mission) {
  Time::scale = 1;
  SceneLoader::instance->LoadScene(mission.sceneName);
}

}  // namespace

int GameManager::EnergyForMission(int missionIndex) {
  // The price follows the mission's recorded difficulty progress, not the difficulty being played.
  // An index outside the mission list makes at() throw.
  return EnergyPrice(*DataManager::setting->missions.at(missionIndex), DifficultyProgress(missionIndex));
}

int GameManager::EnergyForDailyQuest() { return CurrentMission().energyPrice; }

int GameManager::EnergyForNext(const MissionSetting& next) {
  return IsCampaignMission(next) ? EnergyForMission(next.missionSceneIndex) : next.energyPrice;
}

// Half the full price, rounded up: 5 gives (5 + 1) / 2 = 3, 4 gives 2, and a price of 1 still
// costs 1.
int GameManager::EnergyForReplay() { return (EnergyForNext(CurrentMission()) + 1) / 2; }

const TowerSetting* GameManager::CheckMissionBuildings(int missionIndex) {
  return MissingTower(*DataManager::setting->missions.at(missionIndex));
}

void GameManager::RestartScene() {
  // The price is worked out at the time of the call, so after a win that raised the campaign
  // progress it is half of the price for the new progress.
  if (!PayEnergy(EnergyForReplay(), CurrentMission(), DataManager::instance->curDifficulty)) return;
  AnalyticsManager::instance->SendEvent("Replay_for_energy");
  Enter(CurrentMission());
}

void GameManager::RestartMissionForAds() { Enter(CurrentMission()); }

void GameManager::LoadNextMission() {
  const MissionSetting* next = NextMission(CurrentMission());
  // With no next mission, or while its scene cannot be loaded yet, the request ends here and
  // nothing is charged.
  if (!next || !AssetBundleManager::instance->SceneIsReadyToLoad(next->sceneName)) return;
  int difficulty = 0;
  if (IsCampaignMission(*next)) {
    difficulty = HighestOpenDifficulty(next->missionSceneIndex);
    // Missing towers are looked for before the payment, so a player who is sent back to build one
    // loses no energy.
    if (const TowerSetting* blocker = CheckMissionBuildings(next->missionSceneIndex)) {
      return SingletoneCanvasManager::instance->ShowBuildingAlert(*blocker);
    }
  }
  // Payment is the last condition. The choice is recorded only after it succeeds, so a refusal
  // leaves the current mission selected.
  if (!PayEnergy(EnergyForNext(*next), *next, difficulty)) return;
  ChooseMission(*next, difficulty);
  Enter(*next);
}

void GameManager::LoadMenu() { SceneLoader::instance->LoadScene(SceneLoader::kMainMenu); }

}  // namespace wk
