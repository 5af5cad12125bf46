/*
 * Builds the window that confirms the deletion of an account. The player has to type a set word;
 * each change of the text goes to the DeleteAccountAlert, which also holds the confirm button and
 * the CanvasGroup on it.
 */
#include "engine/ui/InputField.h"
#include "online/DeleteAccountAlert.h"
#include "scenes/menu/MenuWindows.h"

namespace wk {

void AddDeleteAccountModal(const Menu& menu) {
  const WindowParts modal = menu.Modal("DeleteAccountAlert", {"Setting", "delete"}, 980);
  DeleteAccountAlert& alert = modal.root.Add<DeleteAccountAlert>();
  // Closing it keeps the account, as Keep does.
  modal.close.Get<Button>().onClick.Remove(&menu.manager, &MenuManager::CloseModal);
  modal.close.OnClick(alert, &DeleteAccountAlert::CloseWindow);
  // Has to be set before the input field is made, which is given the same word.
  alert.pass = "DELETE";
  AddIcon(modal.body, "icons/alert", 120);
  AddLabel(modal.body, {"Setting", "delete_text"}, Style::message);
  alert.field = AddInput(modal.body, alert.pass, 16).Width(420);
  alert.field->onValueChanged.Add(&alert, &DeleteAccountAlert::OnTextEdited);

  const Node buttons = AddRow(modal.body, 32);
  AddButton(buttons, {"Setting", "keep"}, Face::secondary)
      .Named("Keep")
      .OnClick(alert, &DeleteAccountAlert::CloseWindow);
  const Node confirm = AddButton(buttons, {"Setting", "delete_confirm"}, Face::fight).Named("Confirm");
  // The click goes to the alert and not straight to a deletion, so the alert has the last say.
  alert.button = confirm.OnClick(alert, &DeleteAccountAlert::ConfirmDeleteAccount);
  alert.group = confirm.Add<CanvasGroup>();
}

}  // namespace wk
