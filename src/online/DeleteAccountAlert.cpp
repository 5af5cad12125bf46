#include "online/DeleteAccountAlert.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "frame/MenuManager.h"
#include "online/LoginManager.h"

namespace wk {

void DeleteAccountAlert::OnEnable() {
  field->text.clear();
  OnTextEdited();
}

void DeleteAccountAlert::OnTextEdited() {
  button->interactable = field->text == pass;
  group->alpha = button->interactable ? 1 : 0.3f;
}

void DeleteAccountAlert::ConfirmDeleteAccount() {
  button->interactable = false;
  LoginManager::instance->DeleteAccount();
}

void DeleteAccountAlert::CloseWindow() const { MenuManager::instance->CloseModal(); }

}  // namespace wk
