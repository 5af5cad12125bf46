#include "online/DeleteAccountAlert.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "online/SettingManager.h"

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

// The settings made way for this window, so the player is taken back to where they asked for it.
void DeleteAccountAlert::CloseWindow() const {
  MenuManager::instance->CloseModal();
  MenuManager::instance->OpenSettings();
  SingletoneCanvasManager::instance->settingManager->OpenAccoutTab();
}

}  // namespace wk
