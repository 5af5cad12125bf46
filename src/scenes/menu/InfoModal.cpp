/*
 * Adds the modal for general notices, whose text is left blank here and kept as modalInfoText for
 * the manager to fill.
 */
#include "scenes/menu/MenuWindows.h"

namespace wk {

void AddInfoModal(const Menu& menu) {
  const WindowParts modal = menu.Modal("Modal Info", {"MainMenuInterface", "notice"});
  AddIcon(modal.body, "icons/info", 110);
  menu.manager.modalInfoText = AddLabel(modal.body, {}, Style::message).Named("NoticeText");
  AddButton(modal.body, {"MainMenuInterface", "ok"}).Named("Ok").OnClick(menu.manager, &MenuManager::CloseModal);
}

}  // namespace wk
