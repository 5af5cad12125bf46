/*
 * Builds the cards of the shop: packs paid for with coins, packs of coins, and the two chests.
 * AddWares gives both kinds of pack the same frame, and AddPackCard and AddCoinCard then find its
 * parts by name and attach the component that does the selling. The chest cards store their
 * picture and effect in a ChestLook of the ShopManager, so that the manager can change them later.
 * AddShowcase is the lit picture under all of them, and the shop's modals use it too.
 */
#include "campaign/ChestRewardGenerator.h"
#include "engine/particles/Particles.h"
#include "scenes/shop/ShopParts.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/PurchaseManager.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

constexpr float kCardWidth = 380;
constexpr Color kGoldLight = Color::Hex(0xFFC850, 0.55f);

struct Heap {
  float iconSize;
  std::vector<Vec2> places;  // back to front
};

// The entry for a heap is at heap - 1, and the icons shrink as the heaps grow: heap 1 is a single
// icon of 128, heap 3 is three icons of 104.
const Heap kHeaps[] = {
    {128, {{0, 0}}},
    {116, {{34, 10}, {-34, -8}}},
    {104, {{0, 26}, {-52, -18}, {52, -18}}},
    {98, {{-38, 26}, {42, 28}, {-68, -20}, {14, -24}}},
    {94, {{-42, 26}, {42, 26}, {-84, -20}, {84, -20}, {0, -26}}},
    {90, {{-68, 24}, {68, 24}, {0, 36}, {-104, -22}, {104, -22}, {-35, -28}, {35, -28}}},
};

// "Name", "Showcase", "Count" and the button "Buy".
Node AddWares(Node row, Words name, Sprite picture, Color light) {
  const Node card = AddCard(row).Width(kCardWidth).Column(2, Align::centre).Pad({22, 16, 22, 18});
  // Counts the buttons already in the whole section, so the numbers run on from row to row: with
  // one button to a card, the fourth card is "Pack3". The name must be given before the card's own
  // "Buy" exists, or the count would include it.
  card.Named("Pack" + std::to_string(row->Parent()->AllInChildren<Button>().size()));
  AddLabel(card, std::move(name), Style::name).Named("Name");
  AddShowcase(card, picture, 170, light);
  const Node footer = AddRow(card, 10);
  AddLabel(footer, {}, Style::number).Named("Count").FontSize(38).Grow();
  AddSmallButton(footer, {}, Face::confirm).Named("Buy").Width(176);
  return card;
}

// Its buttons go into "Buttons".
Node AddChestCard(Node row, int chest, const char* aboutKey, ShopManager::ChestLook& look, Color light) {
  // The reference is kept by the click handler below, so the settings must outlive the card. An
  // index out of range throws here.
  const ChestRewardSetting& setting = DataManager::setting->chestSetting.at(chest);
  // Makes two chests as wide as three packs when the rows have gaps of 16: 2 * 578 + 16 = 1172,
  // and 3 * 380 + 2 * 16 = 1172.
  const Node card = AddPanel(row).Width(kCardWidth * 1.5f + 8).Column(14, Align::centre).Pad({36, 30});
  AddLabel(card, {"Modals", setting.chestTitle_key}, Style::button);
  const Node showcase = AddShowcase(card, look.closedSprite, 340, light);
  look.image = showcase["Icon"];
  look.effect = AddParticleImage(showcase, "Sparkles", "ui/sparkle", {0, 30}).Hidden();
  AddLabel(card, {"Shop", aboutKey}).Height(110);

  const Node buttons = AddRow(card, 18).Named("Buttons");
  AddRoundButton(buttons, "icons/info", Face::secondary, 88).Named("Odds").OnClick([&setting] {
    MenuManager::instance->ShowChestDetailPopup(setting);
  });
  return card;
}

}  // namespace

Node AddShowcase(Node parent, Sprite picture, float size, Color light) {
  const Node showcase = AddBox(parent, "Showcase").Grow();
  // The glow and the rays are sized from the picture and added before it, so they lie behind it: a
  // picture of 170 has a glow of 289.
  AddGlow(showcase, size * 1.7f, light);
  AddGlow(showcase, size * 1.45f, light.WithAlpha(0.22f), "ui/rays");
  AddIcon(showcase, picture, size).At(Align::centre);
  return showcase;
}

ShopCardItem& AddPackCard(Node row, int heap, Color light) {
  // Name and picture stay empty here; the handles below let the ShopCardItem fill them in.
  const Node card = AddWares(row, {}, {}, light);
  ShopCardItem& item = card.Add<ShopCardItem>();
  item.itemName = card["Name"];
  item.count = card["Count"];
  // There is no check on the range, so `heap` must be from 1 to 6.
  const Heap& shape = kHeaps[heap - 1];
  for (const Vec2 place : shape.places) {
    item.icons.push_back(AddIcon(card["Showcase"], {}, shape.iconSize).At(Align::centre, place));
  }
  const Node buy = card["Buy"].OnClick(item, &ShopCardItem::BuyItem);
  // A new child goes to the end of the row; index 0 moves the coin in front of the price.
  AddIcon(buy, "icons/coin", 46)->SetSiblingIndex(0);
  item.priceText = buy["Label"].FontSize(34);
  return item;
}

void AddCoinCard(Node row, int pack) {
  const Node card = AddWares(row, {"ITEMS", "6"}, "items/coins-" + std::to_string(pack), kGoldLight);
  card["Icon"].Size(220);
  // `pack` counts from 0 and picks both the picture and the amount. A pack beyond the configured
  // amounts throws.
  card["Count"].Get<Text>().text = "x" + std::to_string(DataManager::setting->shop.coinCount.at(pack));
  const Node buy = card["Buy"];
  ButtonBuy& button = buy.Add<ButtonBuy>();
  buy.OnClick(button, &ButtonBuy::BuyItem);
  button.purchaseID = PurchaseManager::ProductId(pack);
  button.Back = buy;
  button.EnabledImg = "ui/button-small-blue";
  button.DisabledImg = "ui/button-small-grey";
  button.QtyText = card["Count"];
  // The price and the currency share one label.
  button.CurrencyText = button.priceText = buy["Label"];
}

void AddChestCards(Node row, ShopManager& shop) {
  // The look is assigned before the card is built, because AddChestCard reads closedSprite and
  // then stores the image and the effect in the same struct. Assigning it afterwards would wipe
  // those handles.
  shop.ordinaryChest = {.closedSprite = "items/chest", .openSprite = "items/chest-open"};
  const Node free =
      AddChestCard(row, ChestRewardGenerator::kOrdinaryChest, "free_chest", shop.ordinaryChest, kGoldLight)
          .Named("OrdinaryChest")["Buttons"];
  // Slot 0 is the button to take the chest and slot 1 the countdown; both stand in the same row.
  shop.rewardChestButtons[0] =
      AddButton(free, {"Shop", "take"}).Named("Take").OnClick(shop, &ShopManager::ShowAdForChest);
  const Node countdown = AddWell(free).Named("Countdown").Size(320, 108);
  shop.rewardChestButtons[1] = countdown;
  shop.chestButtonTimerText = AddAmount(countdown, "icons/time")["Label"].FontSize(38).Width(170);

  shop.rareChest = {.closedSprite = "items/chest-premium", .openSprite = "items/chest-premium-open"};
  const Node premium = AddChestCard(row, ChestRewardGenerator::kPremiumChest, "premium_chest", shop.rareChest,
                                    Color::Hex(0xB070FF, 0.6f))
                           .Named("PremiumChest")["Buttons"];
  // The price is turned into text once, when the card is built.
  AddButton(premium, std::to_string(DataManager::setting->shop.chestForCoinsPrice), Face::confirm, "icons/coin")
      .Named("Buy")
      .OnClick(shop, &ShopManager::BuyChestForCoins);
}

}  // namespace wk
