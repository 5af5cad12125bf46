/*
 * Writes the remaining seconds as clock text and drives the warning animation.
 */
#include "battle/flow/TimerIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"

namespace wk {

void TimerIndicator::SetTimer(int secondsLeft) {
  constexpr int kWarningSeconds = 30;
  text->text = CustomUtilies::ClockText(secondsLeft);
  if (secondsLeft <= kWarningSeconds) anim->SetTrigger("pulse");
  // The pulse is triggered again on each call from 30 down, the flag only on the call with exactly
  // 30.
  if (secondsLeft == kWarningSeconds) anim->SetFlag("hurt", true);
}

}  // namespace wk
