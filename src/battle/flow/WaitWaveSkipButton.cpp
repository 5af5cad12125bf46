/*
 * Plays the countdown button in and out, and starts the waiting wave when it is pressed.
 */
#include "battle/flow/WaitWaveSkipButton.h"

#include "battle/flow/MissionManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"

namespace wk {

void WaitWaveSkipButton::ShowButton(bool show) {
  // The parts are switched on before "in" plays, but stay on for "out", which would otherwise not
  // be seen.
  if (show) {
    for (const Handle<Object>& part : buttonObj) part->SetActive(true);
  }
  anim->SetTrigger(show ? "in" : "out");
}

void WaitWaveSkipButton::UpdateTimerText(int timeLeft) { timerText->text = CustomUtilies::ClockText(timeLeft); }

void WaitWaveSkipButton::SkipWaitWave() {
  if (MissionManager::instance->waitWaveCoroutine) MissionManager::instance->StartWave();
}

}  // namespace wk
