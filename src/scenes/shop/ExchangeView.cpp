/*
 * Builds the view where one material is traded for another, and wires it to the ExchangeManager on
 * its root. Two rows of cards choose what is given and what is got, a slider with a minus and a
 * plus sets the amount, and a button makes the deal. The cards report to their own ExchangeItem,
 * while the slider and the buttons call the manager.
 */
#include "engine/ui/Slider.h"
#include "scenes/shop/ShopParts.h"
#include "state/DataManager.h"
#include "state/config/Schema.h"
#include "state/config/Settings.h"
#include "store/ExchangeManager.h"

namespace wk {
namespace {

// Makes one card for each entry of kMaterials and returns them in that order, so the same index
// means the same material in both rows. The flag picks the heading and the row's name, and marks
// each item as given or got.
std::vector<Handle<ExchangeItem>> AddMaterialCards(Node view, bool given) {
  AddHeading(view, {"Shop", given ? "give" : "get"});
  const Node row = AddRow(view, 14).Named(given ? "Give" : "Get").Height(164);
  std::vector<Handle<ExchangeItem>> cards;
  for (const ResourceType material : kMaterials) {
    const Sprite icon = DataManager::setting->resourceDatas[material].icon;
    const Node card = AddCard(row).Width(174).Column(2, Align::centre).Pad(14);
    ExchangeItem& item = card.Add<ExchangeItem>();
    card.Named(std::string(EnumName(material))).OnClick(item, &ExchangeItem::SelectCard);
    item.resourceIndex = material;
    item.isMy = given;
    item.back = card;
    item.icon = AddIcon(card, icon, 88);
    item.text = AddLabel(card, {}, Style::number);
    item.selected = "ui/card-selected";
    item.deselected = "ui/card";
    cards.push_back(item);
  }
  return cards;
}

Node AddSum(Node row, std::string name) {
  const Node sum = AddWell(row).Named(std::move(name)).Size(330, 112).Row(14);
  AddIcon(sum, {}, 84);
  AddLabel(sum, {}, Style::number).FontSize(50).Grow();
  return sum;
}

}  // namespace

Node AddExchangeView(Node parent) {
  const Node view = AddColumn(parent, 10, Align::centre).Named("Exchange").Fill({44, 22}).Hidden();
  ExchangeManager& exchange = view.Add<ExchangeManager>();
  // The two calls also set the order on screen: the row to give stands above the row to get.
  exchange.myItems = AddMaterialCards(view, true);
  exchange.courceItems = AddMaterialCards(view, false);

  const Node deal = AddPanel(view).Row(44).Pad({40, 24});
  const Node amounts = AddColumn(deal, 10, Align::centre).Grow();
  const Node sums = AddRow(amounts, 28);
  const Node give = AddSum(sums, "GiveSum");
  AddIcon(sums, "ui/arrow-right", 72);
  const Node get = AddSum(sums, "GetSum");
  // The parts are found by the names that AddIcon and AddLabel leave on them, so renaming them in
  // AddSum would break these lookups.
  exchange.giveIcon = give["Icon"];
  exchange.giveCountText = give["Label"];
  exchange.getIcon = get["Icon"];
  exchange.getCountText = get["Label"];

  const Node choice = AddRow(amounts, 24);
  AddRoundButton(choice, "icons/minus", Face::secondary, 84).OnClick(exchange, &ExchangeManager::RemoveGiveResource);
  exchange.exchangeSlider = AddSlider(choice).Grow();
  // The listener holds a plain pointer to the manager, which sits on the view that also contains
  // the slider.
  exchange.exchangeSlider->onValueChanged.Add(&exchange, &ExchangeManager::OnMoveSlider);
  AddRoundButton(choice, "icons/plus", Face::secondary, 84).OnClick(exchange, &ExchangeManager::AddGiveResource);

  exchange.exchangeButton =
      AddButton(deal, {"Shop", "trade"}).Named("DoExchange").OnClick(exchange, &ExchangeManager::DoExchange);
  return view;
}

}  // namespace wk
