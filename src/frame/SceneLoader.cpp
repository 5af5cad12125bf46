/*
 * Changes scenes behind a loading screen and keeps taps blocked throughout. LoadSceneByNameCor
 * brings the screen up, loads, and hands over to ShowLoading(false), which starts the new scene's
 * entrance and LoadingTimeout. That last routine hides the screen, announces the scene and finally
 * gives the taps back.
 */
#include "frame/SceneLoader.h"

#include "battle/flow/GameSceneLinks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MainMenuLinks.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialManager.h"

namespace wk {

const std::string& SceneLoader::curSceneName() { return World::Get().CurrentScene().name; }

int SceneLoader::curSceneIndex() { return World::Get().CurrentScene().index; }

void SceneLoader::LoadScene(std::string sceneName) {
  // A newer request replaces the one still waiting or loading.
  loadSceneByNameCoroutine_.Stop();
  loadSceneByNameCoroutine_ = StartRoutine(LoadSceneByNameCor(std::move(sceneName)));
}

Routine SceneLoader::LoadSceneByNameCor(std::string sceneName) {
  // ShowCouncil reads this to choose the look, so it is set before the screen is shown.
  sceneToLoadName = sceneName;
  // At once: a window that was opened before the loading screen came would follow the player into the next scene.
  BlockTap(true);
  co_await RealSeconds(0.1f);
  ShowLoading(true);
  loadingBar->fillAmount = 0;
  // Gives the screen time to fade in before the load begins.
  co_await RealSeconds(0.5f);

  const std::shared_ptr<const SceneLoad> load = World::Get().LoadSceneAsync(sceneName);
  while (!load->done) {
    co_await NextFrame();
    loadingBar->fillAmount = load->progress;
  }
  co_await RealSeconds(1);
  // Without a login the screen stays up until a later ShowLoading(false).
  if (LoginManager::instance->loggedIn) ShowLoading(false);
}

void SceneLoader::ShowLoading(bool show) {
  Animator& screen = loadingPanel->Require<Animator>();
  if (show) {
    BlockTap(true);
    loadingPanel->SetActive(true);
    screen.Play("LoadingScreenFadeIn");
    sceneIsLoading = true;
    ShowCouncil();
    return;
  }
  screen.Play("LoadingScreenFadeOut");
  if (MainMenuLinks::instance) MainMenuLinks::instance->StartAnim();
  if (GameSceneLinks::instance) GameSceneLinks::instance->StartAnim();
  StartRoutine(LoadingTimeout());
}

void SceneLoader::ShowCouncil() {
  const MissionSetting* tutorialMission = DataManager::setting->startTutorialMission;
  const bool tutorial = tutorialMission && sceneToLoadName == tutorialMission->sceneName;
  tutorialLook->SetActive(tutorial);
  normalLook->SetActive(!tutorial);
  // The tutorial's scene has the fixed key 11; others get a random one from councilIndexList.
  councilText->text = Localize("Councils", tutorial ? "11" : Random::Looks().Pick(councilIndexList));
  councilText->color = tutorial ? darkColor : normalColor;
}

Routine SceneLoader::LoadingTimeout() {
  if (InMainMenu()) TutorialManager::instance->CheckShowIntro();
  co_await RealSeconds(0.5f);
  loadingPanel->SetActive(false);
  // Cleared before the event below, so its handlers already see the load as over.
  sceneIsLoading = false;
  // A handler's failure must not leave the taps blocked.
  if (curSceneIndex() != kStartSceneIndex) Guarded(Owner(), [] { EventManager::OnSceneLoaded.Raise(); });
  co_await RealSeconds(1.5f);
  // Two seconds have passed since the fade-out began. If another load has started meanwhile, the
  // block now belongs to it and must stay.
  if (!loadSceneByNameCoroutine_) BlockTap(false);
  if (TutorialManager::instance) TutorialManager::instance->CheckOnSceneLoaded(curSceneName());
}

}  // namespace wk
