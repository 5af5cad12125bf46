#pragma once

#include "engine/core/Object.h"

namespace wk {

class Animator;
class Text;

// The first scene: the logo until the account has logged in, then the start screen with its Play button.
class StartSceneManager : public Component {
 public:
  Handle<Animator> animator;
  Handle<Object> logo;
  Handle<Object> screen;
  Handle<Text> versionText;

  void PressPlay();
  void StartTutorialScene();
  void LoadMainMenu();
  void HideStartLogoScreen();
  void UpdateVersionText();

  void OnEnable() override;
  void Start() override;

 private:
  Routine HideLogoCor();
};

}  // namespace wk
