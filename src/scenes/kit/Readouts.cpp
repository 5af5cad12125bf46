/*
 * Builds rows for the game's records and gives each row's component the icons and labels that it
 * is to fill in. The component sits on the row itself, and its parts are the row's children.
 */
#include "scenes/kit/Readouts.h"

#include "scenes/kit/Kit.h"
#include "state/ResourceManager.h"

namespace wk {

Node AddPrice(Node parent, const Style& style) {
  const Node row = AddRow(parent, 18).Named("Price");
  PriceRow& price = row.Add<PriceRow>();
  price.avaibleColor = style.color;
  price.nonAvaibleColor = Palette::bad;
  const auto addCell = [&](ResourceType type) {
    // Cells start hidden, so a row takes no room for resources it has not been told to show. They
    // stand in the order they are added, materials first.
    const Node cell = AddAmount(row, ResourceManager::ResInterfaceData(type).icon, {}, style).Hidden();
    price.cells.push_back({type, cell, cell["Label"]});
  };
  for (const ResourceType material : kMaterials) addCell(material);
  for (const ResourceType item : {ResourceType::coin, ResourceType::talant_medal, ResourceType::drawing}) addCell(item);
  return row;
}

Node AddBasis(Node parent, const char* key) {
  return AddLabel(parent, {"Specifications", key}, Style::basis).Named("Basis");
}

Node AddStatRow(Node parent) {
  const Node row = AddBox(parent, "Stat");
  BuildStatRow(*row);
  return row;
}

void BuildStatRow(Object& object) {
  const Node row = Node(object).Row(8);
  StatsItem& item = row.Add<StatsItem>();
  item.icon = AddIcon(row, {}, 40);
  // Takes the spare width, which pushes the value and the gain to the right end.
  item.text = AddLabel(row, {}, Style::label).FontSize(26).Aligned(Align::left).Grow();
  item.value = AddLabel(row, {}, Style::number).FontSize(28);
  item.increment = AddLabel(row, {}, Style::number).FontSize(26).Tint(Palette::good);
}

}  // namespace wk
