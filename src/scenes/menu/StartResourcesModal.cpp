/*
 * Adds the modal that shows what a new game starts with and hands it over through
 * StartResourcesPopup::GetResources. The cells are made once, from the settings, while the scene
 * is being built.
 */
#include "campaign/GiveRewardManager.h"
#include "frame/StartResourcesPopup.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"

namespace wk {

void AddStartResourcesModal(const Menu& menu) {
  const WindowParts window = menu.Modal("Modal Start Resources", {"StartResources", "title"});
  AddLabel(window.body, {"StartResources", "text"}, Style::message);
  constexpr float kCellSize = 150;
  const Node cells = AddBox(window.body).Grid(Vec2(kCellSize), 16, 4);
  const auto addCell = [&](ResourceType type) {
    const float amount = DataManager::setting->startGameResources.Amount(type);
    // A type with nothing to give gets no cell, so the grid closes up without gaps.
    if (amount <= 0) return;
    const Node cell = AddBox(cells, "Cell");
    GiveRewardItem& item = cell.Add<GiveRewardItem>();
    FillRewardCell(cell, item, kCellSize);
    item.Show({.type = type, .count = RoundToInt(amount)});
  };
  using enum Resource::ResourceType;
  for (const ResourceType material : kMaterials) addCell(material);
  // These follow the materials in a fixed order. A type in neither list is not shown, even if the
  // settings grant it, so a new starting resource has to be added here too.
  for (const ResourceType item : {coin, talant_medal, drawing, energy_potion}) addCell(item);

  StartResourcesPopup& popup = window.root.Add<StartResourcesPopup>();
  AddButton(window.body, {"StartResources", "take"})
      .Named("TakeResources")
      .OnClick(popup, &StartResourcesPopup::GetResources);
}

}  // namespace wk
