#include "frame/StartSceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"
#include "store/AdsManager.h"

namespace wk {

void StartSceneManager::OnEnable() {
  Listen(LocalizationManager::OnLocalizationChanged, &StartSceneManager::UpdateVersionText);
  Listen(EventManager::OnLoggedIn, &StartSceneManager::HideStartLogoScreen);
}

void StartSceneManager::Start() {
  logo->SetActive(true);
  screen->SetActive(false);
  Screen::Get().neverSleep = true;
}

void StartSceneManager::UpdateVersionText() {
  versionText->text = Localize("IntroScene", "1", {{"<version>", Platform::Get().appVersion}});
}

void StartSceneManager::HideStartLogoScreen() { StartRoutine(HideLogoCor()); }

Routine StartSceneManager::HideLogoCor() {
  AudioManager::instance->SwitchMusic(AudioManager::startScreenMusic);
  animator->Play("FadeOut");
  screen->SetActive(true);
  co_await Seconds(animator->Clips().clips.front().length);
  logo->SetActive(false);
  if (AdsManager::ConsentAwaited()) SingletoneCanvasManager::instance->OpenPanel("UserConcernModal");
}

// The story is marked as seen only once its gift is in hand, so a game closed during it still has it to tell; the
// battle before it has taught all it has once its last lesson is done, and is not played again for that.
void StartSceneManager::PressPlay() {
  const auto& seen = DataManager::instance->tutorPackCompleted;
  const bool battleDone = seen.contains(static_cast<int>(TutorialPackType::build_colossus));
  battleDone || seen.contains(static_cast<int>(TutorialPackType::intro)) ? LoadMainMenu() : StartTutorialScene();
}

void StartSceneManager::LoadMainMenu() { SceneLoader::instance->LoadScene(SceneLoader::kMainMenu); }

void StartSceneManager::StartTutorialScene() {
  const MissionSetting* mission = DataManager::setting->startTutorialMission;
  DataManager::instance->curMissionSetting = mission;
  SceneLoader::instance->LoadScene(mission->sceneName);
}

}  // namespace wk
