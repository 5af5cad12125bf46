/*
 * Shortcuts that put the game into a wanted state through the managers' shared instances, with no
 * state of their own. Player data is often written directly, and the menu, the gallery or an event
 * is told afterwards where a display depends on it. Managers used here without a null test must
 * exist before the call.
 */
#include "devtools/TesterActions.h"

#include "campaign/ExperienceManager.h"
#include "campaign/RewardGalleryManager.h"
#include "engine/core/Time.h"
#include "frame/AssetBundleManager.h"
#include "frame/EventManager.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/MissionSetting.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"

namespace wk::TesterActions {
namespace {

constexpr int kPlenty = 10000;

DataManager& Player() { return *DataManager::instance; }

Resource PlentyOfMaterials() {
  Resource bundle;
  for (const ResourceType material : kMaterials) bundle[material] = kPlenty;
  return bundle;
}

}  // namespace

void DeleteAccount() { LoginManager::instance->DeleteAccount(); }

void CompleteTutorial() {
  LoginManager& login = *LoginManager::instance;
  for (int pack = 0; pack < kTutorialPackCount; ++pack) {
    if (pack == static_cast<int>(TutorialPackType::intro)) continue;
    // The local mark below is set without a look at this request's outcome.
    login.SendWebRequest(login.addTutorialProgresLink, GetInfoP2_small{login.PlayerId(), pack, 1});
    Player().tutorPackCompleted[pack] = 1;
  }
}

// Slows only what runs on scaled time; an Animator with scaledTime off keeps its pace.
void SlowTime() { Time::scale = 0.3f; }

void NormalTime() { Time::scale = 1; }

void UnlockAllLevels() {
  for (int mission = 0; mission < std::ssize(DataManager::setting->missions); ++mission) {
    // Existing records are left alone: a mission finished at difficulty 3 keeps 3, and one without
    // a record gets 1.
    Player().maxCompletedDifficulty.try_emplace(mission, 1);
  }
  Player().openAllLevels = true;
  if (MenuManager::instance) MenuManager::instance->UpdateChaptersAndLevels();
}

void UnlockAllBuildings() {
  for (auto& [index, building] : Player().buildScienceItemDatas) building.level = 0;
}

void AddResources() {
  ResourceManager::instance->AddResources(
      PlentyOfMaterials().Add(ResourceType::talant_medal, kPlenty).Add(ResourceType::drawing, kPlenty));
}

void AddMisionResources() { ResourceManager::instance->AddMissionResources(PlentyOfMaterials(), false); }

void AddFirstVolume() { ResourceManager::instance->AddResources({.scienceBooks = {{.index = 1, .count = 1}}}); }

void AddCampanyPoints() {
  ExperienceManager::instance->AddExperience(5000, true);
  if (RewardGalleryManager::instance) RewardGalleryManager::instance->Init();
}

void FullEnergy() {
  Player().curEnergy = Player().maxEnergy;
  // Raised after the change, so that listeners read the new value.
  EventManager::OnChangeEnergy.Raise();
}

void LoadLevel() {
  Player().curMissionSetting = DataManager::setting->testMission;
  SceneLoader::instance->LoadScene(Player().curMissionSetting->sceneName);
}

void LoadLevel(const MissionSetting& setting) {
  // Checked first, so that a refusal leaves the current mission and chapter as they were.
  if (!AssetBundleManager::instance->SceneIsReadyToLoad(setting.sceneName)) return;
  // Only the address is kept, so the setting must outlive its use as the current mission.
  Player().curMissionSetting = &setting;
  Player().curChapter = setting.missionChapter;
  SceneLoader::instance->LoadScene(setting.sceneName);
}

}  // namespace wk::TesterActions
