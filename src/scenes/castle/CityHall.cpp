/*
 * Builds the city hall window: a tree of buildings next to a details panel with an upgrade button.
 * AddTree lays out the plan and calls back for each id; the callback looks up the record, makes
 * its tile and lists it with the BuildScienceManager.
 */
#include "castle/BuildScienceManager.h"
#include "scenes/castle/UpgradeTree.h"
#include "scenes/castle/UpgradeWindowLayout.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Includes the 38 that a tile leaves free for its level points, so the tiles are 180 high.
constexpr float kRowHeight = 218;

// Each building's first condition names the one before it here.
const TreePlan kBuildings = {
    "town-hall",
    {{{"archery-range", "smithy", "ballista-workshop", "miners-guild", "quarry", "fire-forge", "windmill"},
      {"wall", "academy", "market", "ice-house", "herb-garden", "storm-spire", "mausoleum"},
      {"mage-guild", "shrine-ice", "shrine-fire", "shrine-air", "shrine-life", "shrine-earth", "shrine-death"}}}};

Sprite BackdropOf(const BuildScienceSetting& building) {
  if (building.type == BuildScienceType::unlock_spells) return "buildings/backdrop-night";
  return building.type == BuildScienceType::tower ? "buildings/backdrop-dusk" : "buildings/backdrop-day";
}

}  // namespace

void AddCityHall(const Menu& menu) {
  const WindowParts window = menu.Window("CityHall", {"CityHall", "title"});
  BuildScienceManager& hall = window.root.Add<BuildScienceManager>();
  const UpgradeWindowParts parts = LayOutUpgradeWindow(window.body, hall, Workers::builders, "buildings/backdrop-day");
  parts.details["UpButton"].OnClick(hall, &BuildScienceManager::UpBuilding);

  hall.scrollPoint =
      AddTree(parts.trees, kBuildings, kRowHeight, [&](Node node, const std::string& id) -> UpgradeTile& {
        // Each id in the plan needs a record in the catalog. The tile keeps a pointer to it, so
        // the record must stay in place while the window exists.
        const auto& building = DataManager::setting->catalog.At<BuildScienceSetting>(id);
        auto& tile = MakeTile<BuildingTile>(node, BackdropOf(building), std::ssize(building.buildScienceLevels));
        tile.setting = &building;
        // The order is the root first, then chain by chain: items[0] is the town hall, items[1]
        // the archery range and items[8] the wall.
        hall.items.push_back(tile);
        return tile;
      });

  menu.OpenWith("CityHallButton", "CityHall");
}

}  // namespace wk
