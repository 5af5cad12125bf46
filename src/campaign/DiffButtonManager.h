#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

class Button;
class DiffButtonManager;
class Image;
class Text;

// A difficulty's name, the coins that it still pays, and whether it is won, next or locked.
struct DiffLabel {
  Handle<Text> text, rewardText;
  Handle<Object> lockedObj, completeObj, openObj, coinObj;
};

// One row of the list of difficulties.
class DiffButton : public Component, public DiffLabel {
 public:
  Handle<DiffButtonManager> manager;
  int diffLevel = 0;
  Handle<Button> button;
  Handle<Image> back;
  // For the next difficulty, one that is won, and a locked one.
  std::array<Sprite, 3> buttonSprites;

  void UpdateItem();
  void SelectDifficultyLevel();
};

// The mission card's choice of difficulty: a label that unfolds into the list of three.
class DiffButtonManager : public Component, public DiffLabel {
 public:
  static inline Handle<DiffButtonManager> instance;

  std::vector<Handle<DiffButton>> items;
  // The list, and what catches a tap beside it.
  Handle<Object> diffPopupObj, closePopupObj;
  Handle<Object> arrow;
  Color completedColor, currentColor, closedColor;
  bool popupOpen = false;

  void SelectDiffLevel(int diffLevel);
  void ShowDiffPopup(bool show);
  void SwitchShowPopup() { ShowDiffPopup(!popupOpen); }
  void UpdateCurrentDiff();
  void UpdateItems();

  void OnEnable() override;

 private:
  void Refresh();
};

}  // namespace wk
