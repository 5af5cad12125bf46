#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wk {

class Button;
class CanvasGroup;
class InputField;

// Deletes the account once the player has typed the confirmation word.
class DeleteAccountAlert : public Component {
 public:
  std::string pass;
  Handle<CanvasGroup> group;
  Handle<Button> button;
  Handle<InputField> field;

  void OnTextEdited();
  void ConfirmDeleteAccount();
  // Keeps the account, and goes back to the settings' account tab.
  void CloseWindow() const;

  void OnEnable() override;
};

}  // namespace wk
