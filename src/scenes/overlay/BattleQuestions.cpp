/*
 * Builds two battle questions: whether to leave for the menu, and whether to start with no towers.
 * In both, the handler component is added to the window's root first, because the buttons made
 * afterwards are tied or handed to it. The returned root is what BuildOverlay puts in its list of
 * panels.
 */
#include "battle/flow/BattleControls.h"
#include "battle/flow/IngameMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"

namespace wk {

Node AddExitToMenuModal(Node canvas) {
  const WindowParts window = AddModal(canvas, "ExitToMenuModal", {"Hud", "exit_title"});
  ModalGoToMenu& modal = window.root.Add<ModalGoToMenu>();
  window.close.OnClick(modal, &ModalGoToMenu::PressCloseModal);
  AddIcon(window.body, "icons/flag", 130);
  AddLabel(window.body, {"Hud", "exit_text"}, Style::message);

  const Node buttons = AddRow(window.body, 32);
  // These two get no click handler here; the modal receives the buttons themselves, and just the
  // close cross is wired directly.
  modal.yes = AddButton(buttons, {"Hud", "exit_yes"}, Face::fight).Named("Leave");
  modal.no = AddButton(buttons, {"Hud", "exit_no"}).Named("Stay");
  return window.root;
}

Node AddStartWithoutTowersAlert(Node canvas) {
  const WindowParts window = AddModal(canvas, "StartWithoutTowersAlert", {"Hud", "no_towers_title"}, 980);
  StartWithoutTowersAlert& alert = window.root.Add<StartWithoutTowersAlert>();
  window.close.OnClick(alert, &StartWithoutTowersAlert::Close);
  AddPicture(window.body, "towers/archer/icon", "buildings/backdrop-day").Size(190, 170);
  AddLabel(window.body, {"Hud", "no_towers_text"}, Style::message);

  const Node buttons = AddRow(window.body, 32);
  const Node start = AddButton(buttons, {"Hud", "no_towers_start"}, Face::fight).Named("FightAnyway").Width(470);
  start.OnClick(alert, &StartWithoutTowersAlert::StartMision);
  // Shares its handler with the close cross, so choosing to build needs no path of its own.
  AddButton(buttons, {"Hud", "no_towers_build"}).Named("BuildFirst").OnClick(alert, &StartWithoutTowersAlert::Close);
  return window.root;
}

}  // namespace wk
