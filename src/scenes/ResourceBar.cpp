/*
 * Builds a row of counters and connects each to the slot of a ResourcePanel that belongs to its
 * resource type. CellOf returns that slot by reference, so the loop in AddResourceBar can assign
 * to it, and throws for a type without one.
 */
#include "scenes/ResourceBar.h"

#include <stdexcept>

#include "scenes/kit/Kit.h"
#include "state/ResourceManager.h"
#include "state/ResourcePanel.h"

namespace wk {
namespace {

Handle<ResourceItem>& CellOf(ResourcePanel& panel, ResourceType type) {
  if (IsMaterial(type)) return panel[type];
  if (type == ResourceType::coin) return panel.coins;
  if (type == ResourceType::drawing) return panel.drawing;
  if (type == ResourceType::talant_medal) return panel.talantMedal;
  throw std::invalid_argument("A resource bar has no cell for that type");
}

}  // namespace

Node AddResourceBar(Node parent, std::span<const ResourceType> types, bool missionResources) {
  return parent->AddChild("Resources", [&](Object& object) {
    const Node bar = Node(object).Row(6, Align::left);
    ResourcePanel& panel = bar.Add<ResourcePanel>();
    panel.missionResources = missionResources;
    for (const ResourceType type : types) {
      const std::string icon = ResourceManager::ResInterfaceData(type).icon;
      // Keeps what follows the last slash: "icons/gold" gives "gold". Without a slash, rfind gives
      // npos, npos + 1 wraps to 0 and the whole name is kept.
      const Node counter = AddCounter(bar, icon).Named(icon.substr(icon.rfind('/') + 1));
      ResourceItem& item = counter.Add<ResourceItem>();
      item.icon = counter["Icon"];
      item.text = counter["Label"];
      // If a type is listed twice, the bar shows two counters but the panel keeps the later one.
      CellOf(panel, type) = item;
    }
  });
}

}  // namespace wk
