/*
 * Ties scene names and indices to the functions that build the scenes. StartScene gathers the
 * parts of the first scene in one builder. FindScene tries the fixed names before it asks
 * FindMissionScene, whose answer, found or not, becomes its own.
 */
#include "scenes/Scenes.h"

#include "frame/SceneLoader.h"
#include "scenes/battle/MissionScene.h"
#include "scenes/devtools/DeveloperScenes.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/start/StartScene.h"
#include "scenes/tutorial/Tutorial.h"

namespace wk {

Scene StartScene(const Deployment& deployment) {
  return {"Start", SceneLoader::kStartSceneIndex, [&deployment](Object& scene) {
            BuildManagers(scene, deployment);
            BuildTutorial(scene);
            BuildLoadingScreen(scene);
            BuildOverlay(scene, deployment);
            BuildAdCard(scene);
            BuildTesterPanel(scene, deployment);
            BuildPurchaseSheet(scene);
            BuildStartScreen(scene);
          }};
}

std::optional<Scene> FindScene(const std::string& name) {
  if (name == SceneLoader::kMainMenu) return Scene{name, SceneLoader::kMainMenuIndex, BuildMenuScene};
  // No index is given, so the scene keeps that member's default.
  if (name == kPrototypesScene) return Scene{.name = name, .build = BuildPrototypesScene};
  return FindMissionScene(name);
}

}  // namespace wk
