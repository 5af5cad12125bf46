#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Animator;

// A prototype of the arsenal's switch from the carousel to one tower, which comes forward while the others fade.
class ArsenalTest : public Component {
 public:
  static constexpr int kSelectionLayer = 1;
  static constexpr int kFadeLayer = 2;

  Handle<Object> PopupContainer, SummaryTab, DetailsTab;
  // Its first child is the chosen preview.
  Handle<Object> TowerContainer;
  Handle<Component> ScrollParent;
  // In progress a second.
  float smoothTime = 2;

  void OnSelect() { Show(true); }
  void OnDeselect() { Show(false); }
  void StopCoroutines() { StopAllRoutines(); }

 private:
  void Show(bool details);
  Routine Ease(std::vector<Handle<Animator>> animators, int layer, float target);
};

}  // namespace wk
