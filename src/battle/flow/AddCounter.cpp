/*
 * Runs a shown number up to a target in fixed steps. A new score raises the target and replaces
 * the running routine, which goes on from the number now shown.
 */
#include "battle/flow/AddCounter.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace wk {
namespace {

constexpr float kGainPerStep = 3;

}  // namespace

void AddCounter::StartAddScore(float score, bool fromZero) {
  if (fromZero) shown_ = target_ = 0;
  target_ += score;
  counting_.Stop();
  counting_ = StartRoutine(Count());
}

Routine AddCounter::Count() {
  Owner().Require<Animator>().SetFlag("IsCounted", false);
  for (; shown_ < target_; shown_ += kGainPerStep) {
    countText->text = FloatText(shown_);
    co_await FixedStep();
  }
  // The last step may pass the target: for 10 the loop shows 0, 3, 6 and 9 and leaves with 12.
  shown_ = target_;
  countText->text = FloatText(shown_);
  Owner().Require<Animator>().SetFlag("IsCounted", true);
  if (particlesObj && target_ > 0) {
    particlesObj->SetActive(false);
    particlesObj->SetActive(true);
  }
}

}  // namespace wk
