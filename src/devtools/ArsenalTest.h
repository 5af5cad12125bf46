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

  void OnSelect();
  void OnDeselect();
  void StopCoroutines() { StopAllRoutines(); }
  Routine Selection() { return Ease(Chosen(), kSelectionLayer, 1); }
  Routine Deselection() { return Ease(Chosen(), kSelectionLayer, 0); }
  Routine FadeOut() { return Ease(Others(), kFadeLayer, 1); }
  Routine FadeIn() { return Ease(Others(), kFadeLayer, 0); }

 private:
  void Show(bool details);
  std::vector<Handle<Animator>> Chosen() const;
  std::vector<Handle<Animator>> Others() const;
  Routine Ease(std::vector<Handle<Animator>> animators, int layer, float target);
};

}  // namespace wk
