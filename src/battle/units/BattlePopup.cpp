#include "battle/units/BattlePopup.h"

#include "battle/flow/PopupManager.h"
#include "engine/core/Object.h"

namespace wk {

void BattlePopup::ShowPopup() {
  showing_.Stop();
  showing_ = StartRoutine(Show());
}

Routine BattlePopup::Show() {
  UpdatePopup();
  co_await NextFrame();
  // The popups may have been closed in the meantime.
  popup->SetActive(PopupManager::instance->back->ActiveSelf());
}

void BattlePopup::UpdateIfShown() {
  if (popup->ActiveSelf()) UpdatePopup();
}

}  // namespace wk
