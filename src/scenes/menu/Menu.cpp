/*
 * Hands window builders their frames and the buttons that open them. Windows, dialogs and modals
 * go through Register, while book and scroll pages only join their manager's list, because the
 * book and the scroll around them have their own close buttons. The methods can be const as they
 * change only what the references and nodes point to.
 */
#include "scenes/menu/Menu.h"

#include "frame/MenuButtonItem.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// The close method is a parameter because modals close with CloseModal and the other windows with
// ClosePanels. The list has to be the manager's own, passed by reference, or the window would stay
// unknown to it.
WindowParts Register(const Menu& menu, WindowParts window, WindowList& list, void (MenuManager::*close)()) {
  list.push_back(window.root);
  menu.links.panelsToCheckClosed.push_back(window.root);
  window.close.OnClick(menu.manager, close);
  return window;
}

}  // namespace

WindowParts Menu::Window(std::string name, Words title) const {
  const WindowParts window = AddWindow(windows, std::move(name), std::move(title));
  return Register(*this, window, manager.NormalPanels, &MenuManager::ClosePanels);
}

WindowParts Menu::Dialog(std::string name, Words title, Vec2 size) const {
  const WindowParts window = AddDialog(windows, std::move(name), std::move(title), size);
  return Register(*this, window, manager.NormalPanels, &MenuManager::ClosePanels);
}

PageParts Menu::BookPages(std::string name) const {
  const PageParts pages = AddPages(bookBody, std::move(name));
  manager.BookPanels.push_back(pages.root);
  return pages;
}

Node Menu::ScrollPage(std::string name) const {
  const Node page = AddColumn(scrollBody).Named(std::move(name)).Fill().Hidden();
  manager.ScrollPanels.push_back(page);
  return page;
}

WindowParts Menu::Modal(std::string name, Words title, float width) const {
  const WindowParts modal = AddModal(modals, std::move(name), std::move(title), width);
  return Register(*this, modal, manager.ModalPanels, &MenuManager::CloseModal);
}

Node Menu::Opener(std::string_view name) const {
  const Node button = canvas[name];
  button->SetActive(true);
  return button;
}

Node Menu::Opener(std::string_view name, int buildingIndex) const {
  const Node button = Opener(name);
  MenuButtonItem& item = button.Add<MenuButtonItem>();
  // Relies on the child names "Face" and "Label" that AddMenuButton gives or gets, so a button
  // without them cannot be claimed with a building.
  item.uiEffect = button["Face"].Add<GreyLook>();
  item.text = button["Label"];
  item.enabledColor = Palette::main;
  item.disabledColor = Palette::locked;
  item.enableByBuilding = DataManager::setting->Building(buildingIndex);
  return button;
}

void Menu::OpenWith(std::string_view button, std::string window) const {
  // The closure owns its copy of the name, since it runs long after this call. The name must be
  // the one that was given to Window or Dialog.
  Opener(button).OnClick([window = std::move(window)] { MenuManager::instance->OpenNormalPanel(window); });
}

}  // namespace wk
