/*
 * Builds the pause menu and the round button that opens it. The root with its IngameMenu stays
 * active, and only the sheet inside it, with the shade and the window, starts hidden. The shade,
 * the closing button, Resume and the round button all call the same switch, so opening and closing
 * take one path.
 */
#include "battle/flow/GameSceneLinks.h"
#include "battle/flow/IngameMenu.h"
#include "engine/animation/Animator.h"
#include "scenes/battle/HudParts.h"
#include "scenes/kit/Escape.h"

namespace wk {

void BuildIngameMenu(const Hud& hud) {
  // The parent of the controls is the fading layer, so the menu covers the whole screen and not
  // just its safe part, yet fades along with the controls.
  const Node root = AddBox(*hud.controls->Parent(), "IngameMenu").Fill();
  IngameMenu& menu = root.Add<IngameMenu>();
  const Node sheet = AddBox(root, "Sheet").Fill().Hidden();
  const Node shade = AddTint(sheet, "Shade", true).OnClick(menu, &IngameMenu::SwitchOpenInGameMenu);
  const WindowParts window = AddModal(sheet, "PauseWindow", {"Hud", "pause"}, 700);
  // These two are made active in advance, so that showing the sheet is enough to show both.
  for (const Node part : {shade, window.root}) part->SetActive(true);
  window.close.OnClick(menu, &IngameMenu::SwitchOpenInGameMenu);
  window.body.Column(16);

  const auto addEntry = [&](const char* name, const char* key, Face face, Sprite icon) {
    return AddButton(window.body, {"Hud", key}, face, icon).Named(name).Width(540);
  };
  addEntry("Resume", "resume", Face::confirm, "icons/play").OnClick(menu, &IngameMenu::SwitchOpenInGameMenu);
  menu.restartButton = addEntry("Restart", "restart", Face::secondary, "icons/replay")
                           .OnClick(menu, &IngameMenu::RestartMission)
                           .Add<CanvasGroup>();
  addEntry("BattleSettings", "settings", Face::plain, "icons/settings").OnClick(hud.ui, &UIManager::ShowSettings);
  // Looks up the instance when clicked and not now, because BuildHud adds GameSceneLinks after
  // this menu is built.
  menu.surrenderButton = addEntry("Surrender", "surrender", Face::plain, "icons/flag")
                             .OnClick([] { GameSceneLinks::instance->EndAnim(); })
                             .Add<CanvasGroup>();
  menu.exitButton =
      addEntry("Exit", "exit", Face::fight, "icons/map").OnClick(menu, &IngameMenu::EndMission).Add<CanvasGroup>();
  menu.menu = root.Add<Animator>("hud/menu");

  const Node button = AddRoundButton(hud.controls, "icons/menu").Named("Menu").At(Align::top_right, {-10, -2});
  // Two handlers on one click: an open popup is closed, and the menu is switched.
  button.OnClick(hud.popups, &PopupManager::ClosePopup).OnClick(menu, &IngameMenu::SwitchOpenInGameMenu);
  BindToEscape(button, [&menu] { menu.Escape(); });
}

}  // namespace wk
