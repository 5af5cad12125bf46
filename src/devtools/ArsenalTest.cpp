/*
 * Switches between the carousel and the details of one tower by easing the weights of animator
 * layers. Selecting and deselecting each set the visible objects, stop the running routines and
 * start two new ones, for the chosen tower and for the others.
 */
#include "devtools/ArsenalTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "frame/EaseFunctions.h"

namespace wk {

void ArsenalTest::OnSelect() {
  Show(true);
  // Earlier routines must stop first, or they would go on writing the same layer weights towards
  // the opposite target.
  StopCoroutines();
  StartRoutine(Selection());
  StartRoutine(FadeOut());
}

void ArsenalTest::OnDeselect() {
  Show(false);
  StopCoroutines();
  StartRoutine(Deselection());
  StartRoutine(FadeIn());
}

void ArsenalTest::Show(bool details) {
  ScrollParent->SetEnabled(!details);
  PopupContainer->SetActive(details);
  SummaryTab->SetActive(!details);
  DetailsTab->SetActive(details);
}

std::vector<Handle<Animator>> ArsenalTest::Chosen() const { return {TowerContainer->Child(0).Require<Animator>()}; }

std::vector<Handle<Animator>> ArsenalTest::Others() const {
  std::vector<Handle<Animator>> all = TowerContainer->AllInChildren<Animator>();
  // Hidden animators are removed first, so that the one dropped below is the first active one.
  std::erase_if(all, [](const Handle<Animator>& animator) { return !animator->Owner().ActiveInHierarchy(); });
  if (!all.empty()) all.erase(all.begin());
  return all;
}

// The list is taken by value because the coroutine outlives the call and needs its own copy across
// frames.
Routine ArsenalTest::Ease(std::vector<Handle<Animator>> animators, int layer, float target) {
  if (animators.empty()) co_return;
  const auto apply = [&](float weight) {
    for (const Handle<Animator>& animator : animators) animator->SetLayerWeight(layer, weight);
  };
  // Starting from the current weight lets an interrupted ease turn back without a jump. The first
  // animator's weight stands for the whole list.
  const float start = animators.front()->LayerWeight(layer);
  // With smoothTime at 2, progress reaches 1 after about half a second.
  for (float progress = 0; progress < 1; progress += smoothTime * Time::Delta()) {
    apply(EaseFunctions::EaseInOutSine(start, target, progress));
    co_await NextFrame();
  }
  // The loop ends without applying progress 1, so the exact target is set here.
  apply(target);
}

}  // namespace wk
