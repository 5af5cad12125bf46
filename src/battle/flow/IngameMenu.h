#pragma once

#include "engine/core/Component.h"

namespace wk {

class Animator;
class Button;
class CanvasGroup;

// The battle's own menu, which pauses it: restart, settings and the ways out.
class IngameMenu : public Component {
 public:
  Handle<Animator> menu;
  Handle<CanvasGroup> restartButton, surrenderButton, exitButton;

  // Closing resumes a mission that has started, even one that was paused before.
  void SwitchOpenInGameMenu();
  // Escape on the field: it closes a popup, then the side panel, one a press, before it opens the menu.
  void Escape();
  void RestartMission();
  void EndMission();

  void Start() override;
};

// The overlay's question whether to leave the battle.
class ModalGoToMenu : public Component {
 public:
  Handle<Button> yes, no;

  void PressLoadMainMenu();
  void PressCloseModal();

  void Start() override;
};

}  // namespace wk
