#include "scenes/ResourceBar.h"

#include <stdexcept>

#include "scenes/kit/Kit.h"
#include "state/DataManager.h"
#include "state/ResourcePanel.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using ItemType = GameItemData::GameItemType;

struct Cell {
  Handle<ResourceItem>& field;
  std::string icon;
};

Cell CellOf(ResourcePanel& panel, ResourceType type) {
  const Settings& settings = *DataManager::setting;
  if (IsMaterial(type)) return {panel[type], settings.resourceDatas[type].icon};
  if (type == ResourceType::coin) return {panel.coins, settings.gameItemDatas[ItemType::coin].icon};
  if (type == ResourceType::drawing) return {panel.drawing, settings.gameItemDatas[ItemType::drawing].icon};
  if (type == ResourceType::talant_medal) {
    return {panel.talantMedal, settings.gameItemDatas[ItemType::talant_medal].icon};
  }
  throw std::invalid_argument("A resource bar has no cell for that type");
}

}  // namespace

Node AddResourceBar(Node parent, std::span<const ResourceType> types, bool missionResources) {
  return parent->AddChild("Resources", [&](Object& object) {
    const Node bar = Node(object).Row(10, Align::left);
    ResourcePanel& panel = bar.Add<ResourcePanel>();
    panel.missionResources = missionResources;
    for (const ResourceType type : types) {
      const Cell cell = CellOf(panel, type);
      const Node counter = AddCounter(bar, cell.icon).Named(cell.icon.substr(cell.icon.rfind('/') + 1));
      ResourceItem& item = counter.Add<ResourceItem>();
      item.icon = counter["Icon"];
      item.text = counter["Label"];
      cell.field = item;
    }
  });
}

}  // namespace wk
