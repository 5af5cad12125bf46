#include "battle/flow/SidePanelDodge.h"
#include "engine/animation/Animator.h"
#include "scenes/battle/HudParts.h"

namespace wk {

PageOfPanel AddSidePage(const Hud& hud, std::string name, Words title) {
  const Node root = AddBoard(hud.sidePanel).Named(std::move(name)).Fill().Pad({28, 56, 28, 28}).Hidden();
  const Node body = AddColumn(root, 10).Named("Body").Grow();
  for (const float side : {0.f, 1.f}) {
    const Node corner = AddIcon(root, "ui/frame-corner", 60).Named("Corner").CentredAt({side, 0}, {22 - side * 44, 22});
    corner->localScale = {1 - 2 * side, -1};
  }
  const Node ribbon = AddRibbon(root, std::move(title), 88).Width(kSidePanelWidth + 10).CentredAt(Align::top, {0, -10});
  // A long name with its level needs the whole cloth.
  const Node heading = ribbon.Pad({56, 0, 56, 17})["Label"].Named("Title").FontSize(34);
  heading.Get<Text>().style.minSize = 22;
  return {root, heading, body};
}

Node AddPageList(const PageOfPanel& page, float spacing) {
  // Wider than the page's body, so that the scroll bar lies on the frame and takes no room from the rows.
  return AddScrollList(page.body, spacing).Width(kSidePanelWidth - 16)["Content"].Pad({20, 0, 20, 4});
}

void BuildSidePanel(const Hud& hud) {
  // Between the menu's button and the Fight button.
  hud.sidePanel.Size(kSidePanelWidth, 704).At(Align::top_right, {-kSidePanelMargin, -132});
  hud.ui.sidePanelAnim = hud.sidePanel.Add<Animator>("hud/side-panel");
  const Node covered = AddBox(hud.controls, "SidePanelPlace").Along(Align::right, kSidePanelWidth + kSidePanelMargin);
  covered.Add<SidePanelDodge>().covered = covered;

  const Node button = AddRoundButton(hud.controls, "icons/quests", Face::plain, 100).Named("SidePanelSwitch");
  button.At(Align::top_right, {-16, -140})["Icon"].Named("ToOpen");
  AddIcon(button, "icons/right", 54).Named("ToClose").At(Align::centre);
  hud.ui.switchSidePanelButtonAnim = button.Add<Animator>("hud/side-switch");
  button.OnClick(hud.ui, &UIManager::SwitchShowSidePanelButton);
}

}  // namespace wk
