#include "devtools/ArsenalTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "frame/EaseFunctions.h"

namespace wk {

void ArsenalTest::Show(bool details) {
  ScrollParent->SetEnabled(!details);
  PopupContainer->SetActive(details);
  SummaryTab->SetActive(!details);
  DetailsTab->SetActive(details);
  StopCoroutines();

  const float target = details ? 1 : 0;
  StartRoutine(Ease({TowerContainer->Child(0).Require<Animator>()}, kSelectionLayer, target));
  std::vector<Handle<Animator>> all = TowerContainer->AllInChildren<Animator>();
  std::erase_if(all, [](const Handle<Animator>& animator) { return !animator->Owner().ActiveInHierarchy(); });
  if (all.size() > 1) StartRoutine(Ease({all.begin() + 1, all.end()}, kFadeLayer, target));
}

Routine ArsenalTest::Ease(std::vector<Handle<Animator>> animators, int layer, float target) {
  const auto apply = [&](float weight) {
    for (const Handle<Animator>& animator : animators) animator->SetLayerWeight(layer, weight);
  };
  const float start = animators.front()->LayerWeight(layer);
  for (float progress = 0; progress < 1; progress += smoothTime * Time::Delta()) {
    apply(EaseFunctions::EaseInOutSine(start, target, progress));
    co_await NextFrame();
  }
  apply(target);
}

}  // namespace wk
