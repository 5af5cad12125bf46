/*
 * Shows on a button whether the free mission is available, with a countdown while its timer runs,
 * and starts the mission when pressed.
 */
#include "store/MissionAdsButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "frame/SingletoneCanvasManager.h"

namespace wk {

void MissionAdsButton::ShowAdsForMissionWithoutEnergy() const {
  // The window stays for a moment while it closes.
  button->interactable = false;
  SingletoneCanvasManager::instance->StartMissionWithoutEnergy();
}

// Asks the timer anew at each pass instead of counting down by itself. Once the timer has run out
// the routine ends, and only the next enabling looks again.
Routine MissionAdsButton::CheckTimerCor() {
  while (TimerManager::instance->IsRunning(timerName)) {
    const int left = TimerManager::instance->SecondsLeft(timerName);
    ShowState(false, Localize("SingletoneModals", "50") + " " + CustomUtilies::ClockText(left));
    co_await RealSeconds(1);
  }
  ShowState(true, Localize("SingletoneModals", "49"));
}

void MissionAdsButton::ShowState(bool ready, std::string label) {
  button->interactable = ready;
  canvasGroup->alpha = ready ? 1 : 0.5f;
  text->text = std::move(label);
}

}  // namespace wk
