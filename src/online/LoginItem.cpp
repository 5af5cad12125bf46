/*
 * Draws a login row from the saved identities and starts a login of its kind. Login raises a flag
 * and hands over to LoginManager; the logged-in event then shows the note only on a row whose flag
 * is up.
 */
#include "online/LoginItem.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr Color kInvitationColor{0.6f, 1, 0.22f, 0.7f};
constexpr Color kIdentifierColor{1, 0.95f, 0.87f, 0.5f};

}  // namespace

void LoginItem::OnEnable() {
  loggedInNote->SetActive(false);
  Listen(EventManager::OnLoggedIn, &LoginItem::OnLoggedIn);
}

void LoginItem::Login() {
  loggedInNote->SetActive(false);
  awaitingLogin_ = true;
  LoginManager::instance->LoginByType(loginType);
}

void LoginItem::OnLoggedIn() {
  // Clears the flag as it reads it, so that a later login started elsewhere does not bring the
  // note back.
  if (std::exchange(awaitingLogin_, false)) loggedInNote->SetActive(true);
}

void LoginItem::UpdateItem() {
  const LoggedInData& saved = DataManager::data.loggedInData;
  const std::string identifier = saved.Identifier(loginType);
  const bool stored = !identifier.empty();
  loggedInObj->SetActive(stored);
  logInObj->SetActive(!stored);
  selected->SetActive(stored && loginType == saved.loginType);
  detailsText->text = stored ? MaskedIdentity(identifier) : Localize("Setting", "30");
  detailsText->color = stored ? kIdentifierColor : kInvitationColor;
}

}  // namespace wk
