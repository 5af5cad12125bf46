/*
 * Asks for two scenes in quick succession with game time stopped, and follows the loading screen
 * until it lets go.
 */
#include "frame/SceneLoader.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using SceneLoaderTest = MenuTest;

TEST_F(SceneLoaderTest, TheLastRequestWinsAndTapsWaitForTheEntranceEvenInAPause) {
  SceneLoader& loader = *SceneLoader::instance;
  int announced = 0;
  EventManager::OnSceneLoaded.Add(&loader, [&] { ++announced; });
  Time::scale = 0;
  loader.LoadScene(DataManager::setting->startTutorialMission->sceneName);
  game.Wait(0.3);
  EXPECT_EQ(loader.councilText->text, Localize("Councils", "11"));

  // This comes while the first scene is still being loaded. It replaces that request, so the load
  // is announced once, not twice.
  loader.LoadScene(SceneLoader::kMainMenu);
  game.Wait(0.3);
  EXPECT_NE(loader.councilText->text, Localize("Councils", "11"));
  game.Until([&] { return !loader.sceneIsLoading; }, "the end of the loading screen", 3);
  EXPECT_TRUE(SceneLoader::InMainMenu());
  EXPECT_EQ(announced, 1);
  // The loader stays busy after sceneIsLoading turns false: still at 1.4 seconds, no longer at
  // 1.6.
  game.Wait(1.4);
  EXPECT_TRUE(loader.Busy());
  game.Wait(0.2);
  EXPECT_FALSE(loader.Busy());
}

}  // namespace
}  // namespace wk
