/*
 * Leads the player from the campaign map into a chapter, to a mission and on into its scene.
 * UpdateChaptersAndLevels derives the current mission, chapter and difficulty from the account's
 * progress. ChapterIn then shows the furthest mission of the current chapter through ShowMission,
 * which remembers the flag in shownFlag_ for refilling the card and for ChapterOut. LoadLevel
 * starts the mission held in DataManager, after its checks have passed.
 */
#include <algorithm>

#include "campaign/Chapter.h"
#include "campaign/DiffButtonManager.h"
#include "campaign/LevelItem.h"
#include "campaign/MapScroll.h"
#include "campaign/MissionDescription.h"
#include "castle/EnergyManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "frame/AssetBundleManager.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/FightButtonMenu.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {

void MenuManager::UpdateChaptersAndLevels() {
  // A second login may bring another account, so it begins from the whole map.
  if (inChapter) ChapterOut();
  DataManager& data = *DataManager::instance;
  // The next mission is capped at the last one: with 30 missions, 29 as the highest completed
  // gives 29 and not 30. A value of -1 gives mission 0.
  const int next = std::min<int>(data.maxCompletedLevel + 1, std::ssize(DataManager::setting->missions) - 1);
  SelectLevel(next);
  // Whole division turns a mission into its chapter. With 10 missions to a chapter, mission 23
  // would fall into chapter 2, counted from 0.
  data.curChapter = data.maxChapter = std::min(next / kMissionsPerChapter, kLastChapter);
  UpdateChapters();
  for (const Handle<Chapter>& chapter : chapters) chapter->SetupLevels();
  data.curDifficulty = HighestOpenDifficulty(next);
  FightButtonMenu::instance->SwitchToChapter(false);
  UpdateEnergyText();
  MapScroll::instance->CenterCameraOnCurrentChapter();
}

void MenuManager::UpdateChapters() {
  for (const Handle<Chapter>& chapter : chapters) chapter->UpdateChapter();
}

void MenuManager::SelectLevel(int level) {
  DataManager::instance->curMissionSetting = DataManager::setting->missions.at(level);
  // Raised after the setting is stored, so that a handler reading curMissionSetting finds the new
  // mission.
  EventManager::OnLevelSelect.Raise();
}

// The difficulty is chosen first: the card's rewards depend on it, and the last flag's may be locked on this one.
void MenuManager::ShowMission(const LevelItem& flag) {
  shownFlag_ = flag;
  SelectLevel(flag.levelIndex);
  flag.chapter->SelectLevel(flag);
  DiffButtonManager::instance->SelectDiffLevel(HighestOpenDifficulty(flag.levelIndex));
  FillMissionCard();
}

void MenuManager::FillMissionCard() {
  // The language listener also calls this, possibly before a flag has been chosen.
  if (!shownFlag_) return;
  MissionDescription::instance->UpdatePanel(*DataManager::setting->missions.at(shownFlag_->levelIndex), false, false);
  chapterLabelText->text = shownFlag_->chapter->Name();
}

void MenuManager::ChapterIn() {
  if (inChapter) return;
  const DataManager& data = *DataManager::instance;
  Chapter& chapter = *chapters.at(data.curChapter);
  // For a chapter of levels 10 to 19, 12 completed gives level 13 and index 3 below; 25 completed
  // gives 19 and index 9. The chapter must have been reached, or the index would be negative.
  const int level = std::min(data.maxCompletedLevel + 1, chapter.maxChapterLevel);
  ShowMission(*chapter.levelItems.at(level - chapter.minChapterLevel));
  inChapter = true;
  menuInterfaceAnim->SetFlag("enabled", true);
  MapScroll::instance->ZoomIn(chapter.ZoomPoint());
  chapter.OnChapterIn();
  AudioManager::instance->PlayEffectSound(AudioManager::chapterIn);
}

void MenuManager::ChapterOut() {
  if (!inChapter) return;
  inChapter = false;
  // Its catcher would stay over the map.
  if (DiffButtonManager::instance) DiffButtonManager::instance->ShowDiffPopup(false);
  menuInterfaceAnim->SetFlag("enabled", false);
  MapScroll::instance->ZoomOut();
  // ChapterIn sets the flag before it sets inChapter, so there is one here. Its chapter is the one
  // being left, whatever curChapter says.
  shownFlag_->chapter->OnChapterOut();
  // The map falls back to the furthest chapter, so the next ChapterIn enters that one unless
  // another is chosen first.
  DataManager::instance->curChapter = DataManager::instance->maxChapter;
  AudioManager::instance->PlayEffectSound(AudioManager::chapterOut);
}

void MenuManager::LoadLevel() {
  // The loading screen takes a moment to cover the button, and a second press must not pay again.
  if (SceneLoader::instance->Busy()) return;
  const MissionSetting& mission = CurrentMission();
  if (!AssetBundleManager::instance->SceneIsReadyToLoad(mission.sceneName)) return;
  AudioManager::instance->PlayEffectSound(AudioManager::enterBattle);
  // Buildings come before energy: a player short of both is told about the building, and nothing
  // has been paid yet.
  if (!CheckMissionBuildings(mission)) return;

  const DataManager& data = *DataManager::instance;
  const int price = EnergyPrice(mission, data.curDifficulty);
  // Energy equal to the price is enough: 5 pays a price of 5 and leaves 0.
  if (data.curEnergy < price) return SingletoneCanvasManager::instance->ShowNoEnergy(mission, data.curDifficulty);
  // Paid after the last check that can turn the player away, so a refused start costs nothing.
  EnergyManager::instance->ChangeEnergy(-price);
  SceneLoader::instance->LoadScene(mission.sceneName);
}

// Shows the alert itself as well as answering, so it suits an attempt to start and not a silent
// query. One missing tower is reported at a time.
bool MenuManager::CheckMissionBuildings(const MissionSetting& missionSetting) {
  const TowerSetting* missing = MissingTower(missionSetting);
  if (missing) SingletoneCanvasManager::instance->ShowBuildingAlert(*missing);
  return !missing;
}

}  // namespace wk
