/*
 * Greys a menu button or restores it by its building's level, checked on enabling once logged in,
 * and on login, timer and purchase events.
 */
#include "frame/MenuButtonItem.h"

#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"

namespace wk {

void MenuButtonItem::OnEnable() {
  Listen(EventManager::OnLoggedIn, &MenuButtonItem::CheckButtonState);
  Listen(EventManager::OnTimerFinish, &MenuButtonItem::CheckButtonState);
  Listen(EventManager::OnBuyBuilding, &MenuButtonItem::CheckButtonState);
  // The building may have been finished while the button was hidden.
  if (LoginManager::instance->loggedIn) CheckButtonState();
}

// Level 0 already counts as standing; a level of -1 greys the button.
void MenuButtonItem::CheckButtonState() { SetButtonState(DataManager::instance->Level(*enableByBuilding) >= 0); }

void MenuButtonItem::SetButtonState(bool enabled) {
  // The effect is the grey look itself, hence the inversion.
  uiEffect->SetEnabled(!enabled);
  text->color = enabled ? enabledColor : disabledColor;
}

}  // namespace wk
