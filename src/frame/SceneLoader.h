#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Image;
class Text;

// The one way in which the game changes scenes: behind a loading screen, with taps blocked until the new scene has
// made its entrance. All its waits are in real time.
class SceneLoader : public Component {
 public:
  // Every other index is a mission.
  static constexpr int kStartSceneIndex = 0;
  static constexpr int kMainMenuIndex = 1;
  static constexpr const char* kMainMenu = "MainMenu";

  static inline Handle<SceneLoader> instance;

  Handle<Object> loadingPanel;
  Handle<Object> blockTapPanel;
  Handle<Image> loadingBar;
  Handle<Text> councilText;
  // The loading screen's picture on the way into the tutorial mission, and at all other times.
  Handle<Object> tutorialLook, normalLook;
  std::vector<std::string> councilIndexList;
  Color normalColor, darkColor;

  std::string sceneToLoadName;
  // While the loading screen is up.
  bool sceneIsLoading = false;

  static const std::string& curSceneName();
  static int curSceneIndex();
  static bool InMainMenu() { return curSceneIndex() == kMainMenuIndex; }

  // A load that is under way gives place to this one.
  void LoadScene(std::string sceneName);
  void ShowLoading(bool show);
  void BlockTap(bool block) { blockTapPanel->SetActive(block); }
  // From the request until the new scene takes taps.
  bool Busy() const { return loadSceneByNameCoroutine_ || blockTapPanel->ActiveSelf(); }

  void Awake() override { ClaimPersistent(instance); }

 private:
  Routine LoadSceneByNameCor(std::string sceneName);
  Routine LoadingTimeout();
  void ShowCouncil();

  RoutineHandle loadSceneByNameCoroutine_;
};

}  // namespace wk
