#pragma once

#include "engine/core/Template.h"
#include "frame/WindowManager.h"

// Mock-ups of the game's screens. They know nothing of the player.
namespace wk {

class BlurSource;
class Button;

// The window shell, with the fight button's price.
class TestWindows : public WindowManager {
 public:
  Handle<Object> EnergyCost;

  void CloseAnyPanel() { StartRoutine(Close()); }
  void ChapterIn();
  void ChapterOut();
};

class TestModals : public Component {
 public:
  WindowList ModalPanels;
  Handle<Object> Tint, Modal;
  Handle<BlurSource> UICamera;

  void OpenModal();
  void Close() { StartRoutine(CloseCor()); }

 private:
  Routine CloseCor();
};

// A battle's result.
class TestWinScreen : public Component {
 public:
  Handle<Button> WinBtn, LoseBtn, EndBtn, QuitBtn;
  Template WinEmblem, LoseEmblem, EndEmblem, GeneralInfo;
  Handle<Object> MainCanvas, EndCanvas, TestContainer;

  void Start() override;

 private:
  void ShowResult(const Template& emblem) const;
};

// The battle's side panel: one of its pages and one of its popups show at a time.
class TestUI : public Component {
 public:
  struct Choice {
    Handle<Button> button;
    Handle<Object> page;
  };

  std::vector<Choice> Pages, Popups;

  void Start() override;
};

}  // namespace wk
