// The side panel's page for a free tile.

#include "battle/units/BuildPanel.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/TowerPanels.h"
#include "scenes/kit/Readouts.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

constexpr int kColumns = 3;
// In three columns this makes four rows. The count is fixed, so a tower kind past the twelfth gets
// no button.
constexpr int kButtons = 12;

BuildItem& AddKindButton(Node grid, std::string name) {
  const Node cell = AddBox(grid, std::move(name));
  BuildItem& item = cell.Add<BuildItem>();
  item.selection = AddHalo(cell).Hidden();
  item.background = AddImage(cell).Fill();
  item.backSprite = {"ui/card-locked", "ui/card", "ui/button-small-green"};

  item.confirm = AddColumn(cell, 0, Align::centre).Fill({8, 4, 8, 14});
  AddIcon(*item.confirm, "icons/hammer", 54);
  AddLabel(*item.confirm, {"GameplayUI", "build_it"}, Style::name).FontSize(25);
  item.icon = AddCover(cell).Fill(7);
  item.lockObj = AddIcon(cell, "icons/lock", 56).At(Align::centre);
  // OnClick gives the button that the next line goes through, so the handle has to be set first.
  item.button = cell.OnClick(item, &BuildItem::PressButton);
  item.button->greysOut = false;
  return item;
}

// The tile with the chosen tower on it, beside its deposit and the price.
void AddSite(Node parent, BuildPanel& panel) {
  const Node card = AddWell(parent).Row(4).Pad({8, 6, 12, 6}).Grow();
  const Node view = AddBox(card, "Site").Size(104, 130);
  panel.tileImage = AddIcon(view).Size(104, 56).At(Align::bottom, {0, 4});
  panel.towerImage = AddIcon(view).Size(92, 120).At(Align::bottom, {8, 14});

  // All the lines are added visible, including the pairs that answer each other, such as the
  // deposit and noResourcesText. Choosing between them is left to the BuildPanel.
  const Node lines = AddColumn(card, 4, Align::centre).Grow();
  const Node deposit = AddRow(lines, 10);
  panel.tileResources = AddPrice(deposit, Style::smallLabel);
  panel.depositBasis = AddBasis(deposit, "before_research").Wrap(false);
  panel.noResourcesText = AddLabel(lines, {"GameplayUI", "no_deposit"}, Style::note);
  panel.chooseText = AddLabel(lines, {"GameplayUI", "choose_tower"}, Style::name).Tint(Palette::highlight);
  panel.costText = AddLabel(lines, {"GameplayUI", "price"}, Style::name).Tint(Palette::highlight);
  panel.towerPrice = AddPrice(lines, Style::smallLabel).Row(8);
}

}  // namespace

void BuildBuildPanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "BuildPanel", {"GameplayUI", "build"});
  BuildPanel& panel = page.root.Add<BuildPanel>();
  hud.ui.buildPanel = page.root;

  const Node grid = AddBox(page.body, "Kinds").Grid({129, 112}, 8, kColumns);
  const auto& kinds = DataManager::setting->towerSettings;
  for (std::size_t i = 0; i < kButtons; ++i) {
    // With 9 kinds, buttons 0 to 8 are named after their towers and 9 to 11 are spare. The test
    // also keeps kinds[i] from being read past its end.
    const bool spare = i >= kinds.size();
    // The buttons are stored in the order of towerSettings, so an index means the same in both
    // lists. The reference is used only within this pass, as the next emplace_back may move the
    // elements.
    const auto& item = panel.item.emplace_back(AddKindButton(grid, spare ? "Spare" : "Build-" + kinds[i]->id));
    // A spare place still has a full BuildItem, with a faint hammer drawn on top.
    if (spare) AddIcon(Node(item->Owner()), "icons/hammer", 54).At(Align::centre).Tint(Color().WithAlpha(0.2f));
  }
  AddSite(page.body, panel);
}

}  // namespace wk
