/*
 * Fills the shop's cards, runs the purchase of a pack from tap to confirmation, and keeps the
 * sidebar in step with the scrolling strip. OnEnable sets everything up and starts two routines,
 * one for the countdown and one that watches the strip. The selected section is shared state: tabs
 * set it through ShowSection, FollowStrip sets it while the player scrolls, and IsSelected reads
 * it for the tabs. The exchange replaces the strip without clearing that selection.
 */
#include "store/ShopManager.h"

#include <algorithm>

#include "campaign/DayManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/LookSettings.h"
#include "store/AnalyticsManager.h"
#include "store/ExchangeManager.h"

namespace wk {
namespace {

using ItemType = GameItemData::GameItemType;

// Between the strip's left edge and a section that it has scrolled to.
constexpr float kSectionMargin = 40;
// How near the strip must come to a section for its tab to light up.
constexpr float kFollowDistance = 40;

// Cards are matched to packs by size. Fewer cards than packs show the smallest ones, and more
// would make at() throw.
void ShowPacks(const ShopManager::Cards& cards, ResourceType type) {
  const std::vector<ShopItemData> packs = ShopItemData::PacksOf(type);
  for (std::size_t size = 0; size < cards.size(); ++size) cards[size]->SetupShopCard(packs.at(size));
}

}  // namespace

void ShopManager::OnEnable() {
  FillCards();
  SetUpExchanger();
  Listen(EventManager::OnBuildingFinished, &ShopManager::SetUpExchanger);
  SetUpChests();
  // Selects a default first, which CheckOpenPlacement may then override. FollowStrip starts after
  // both, so it begins from the position they chose.
  ShowSection(*shopTabs.front()->item);
  CheckOpenPlacement();
  StartRoutine(FollowStrip());
  StartRoutine(CountOfferDown());
  AlertIconManager::instance->RemoveShopAlert();
}

void ShopManager::OnDisable() {
  // The alert manager may already be gone when the scene or the game shuts down.
  if (AlertIconManager::instance) AlertIconManager::instance->RemoveShopOfferAlert();
}

void ShopManager::FillCards() {
  const int offer = DataManager::instance->shopOfferResourceID;
  // An offer id outside the material list leaves these cards as they were. One that was never
  // filled has a count of 0, which TryBuyItem turns away.
  if (offer >= 0 && offer < kMaterialCount) ShowPacks(resourceOfferCards, kMaterials[offer]);
  for (std::size_t card = 0; card < allResourceOfferCards.size(); ++card) {
    // The + 1 skips gold, the first material, so card 0 shows kMaterials[1].
    allResourceOfferCards[card]->SetupShopCard(ShopItemData::PacksOf(kMaterials.at(card + 1)).front());
  }
  ShowPacks(drawingOfferCards, ResourceType::drawing);
  ShowPacks(talantMedalOfferCards, ResourceType::talant_medal);
}

Routine ShopManager::CountOfferDown() {
  while (true) {
    for (const Handle<Text>& text : offerTimerText) text->text = DayManager::instance->CountdownText();
    co_await RealSeconds(1);
  }
}

void ShopManager::TryBuyItem(const ShopItemData& data) {
  // A card that was never filled sells nothing.
  if (data.count == 0) return;
  // The confirmation panel gets only an index, a flag and a count, so the pack itself waits here
  // for ConfirmBuyItem.
  selectedToBuyData = data;
  MenuManager& menu = *MenuManager::instance;
  if (!data.Affordable()) return menu.OpenNoResource(static_cast<int>(ItemType::coin), false);

  const bool isMaterial = IsMaterial(data.resourceType);
  // The index has two meanings, a resource type for materials and a position among the game items
  // for the rest. The isMaterial flag passed along tells them apart.
  const int index =
      isMaterial ? static_cast<int>(data.resourceType) : GameItemDataIndexByShopItemType(data.resourceType);
  menu.OpenBuyConfirmation(index, isMaterial, data.count);
}

int ShopManager::GameItemDataIndexByShopItemType(ResourceType type) {
  if (type == ResourceType::talant_medal) return static_cast<int>(ItemType::talant_medal);
  return static_cast<int>(type == ResourceType::drawing ? ItemType::drawing : ItemType::coin);
}

void ShopManager::ConfirmBuyItem() {
  // Emptying the selection before buying makes a second confirmation do nothing. Buy checks the
  // balance again, as it may have changed since the panel opened.
  if (const auto pack = std::exchange(selectedToBuyData, std::nullopt)) pack->Buy();
}

void ShopManager::GiveCoins(int value) {
  ResourceManager::instance->AddResources({.coins = value});
  AnalyticsManager::instance->SendEvent("Buy_coins", "amount", value);
}

bool ShopManager::IsSelected(const Box& section) const {
  // While the exchange is shown no section counts as selected, so every tab goes dark.
  return shop->ActiveSelf() && selectedCategoryItem == &section;
}

// The strip must be visible again before it is laid out and measured, so the scroll comes last.
void ShopManager::ShowSection(Box& section) {
  SelectTab(section);
  SwitchToExchanger(false);
  ScrollShopToItem();
}

float ShopManager::ScrollTarget(const Box& section) const {
  const Box& content = *scrollRect->content;
  const float left = section.Owner().layoutPosition.x + section.LocalRect().min.x - content.LocalRect().min.x;
  // A section starting at 500 gives 460. One at 10 would give -30 and is held at 0, and a target
  // past the end stops at the scroll range.
  return std::clamp(left - kSectionMargin, 0.f, scrollRect->Range().x);
}

void ShopManager::ScrollShopToItem() {
  if (!selectedCategoryItem) return;
  // Positions can be out of date just after the strip is shown or its cards change, and
  // ScrollTarget reads them.
  scrollRect->OwnBox().LayoutNow();
  // Recording the target keeps FollowStrip from taking this scroll for the player's own once the
  // strip stands there.
  followedPosition_ = ScrollTarget(*selectedCategoryItem);
  scrollRect->ScrollTo({followedPosition_, 0});
  UpdateShopTabs();
}

void ShopManager::UpdateShopTabs() {
  for (const Handle<ShopTabButton>& tab : shopTabs) tab->UpdateTab();
}

Routine ShopManager::FollowStrip() {
  while (true) {
    co_await NextFrame();
    const float now = scrollRect->Position().x;
    // Updated even while the strip is hidden, so that no old distance is counted when it returns.
    const float before = std::exchange(followedPosition_, now);
    if (!shop->ActiveSelf() || now == before) continue;
    // The whole way since the last frame counts, since a fling can pass a section between two.
    for (const Handle<ShopTabButton>& tab : shopTabs) {
      const float target = ScrollTarget(*tab->item);
      // Moving from 100 to 900 covers 60 to 940, so a section with its target at 460 is caught.
      // The first such tab in list order that is not yet selected wins.
      const bool passed = target > std::min(before, now) - kFollowDistance &&  //
                          target < std::max(before, now) + kFollowDistance;
      if (!passed || IsSelected(*tab->item)) continue;
      SelectTab(*tab->item);
      UpdateShopTabs();
      break;
    }
  }
}

void ShopManager::CheckOpenPlacement() {
  switch (std::exchange(DataManager::instance->shopOpenPlacement, ShopOpenPlacement::none)) {
    case ShopOpenPlacement::actions: return ScrollShopToActions();
    case ShopOpenPlacement::coins: return ScrollShopToCoins();
    case ShopOpenPlacement::offers: return ScrollShopToOffers();
    case ShopOpenPlacement::exchanger: return SwitchToExchanger(true);
    case ShopOpenPlacement::none: return;
  }
}

// Runs again when a building is finished, so a market completed while the shop is open brings up
// its tab at once.
void ShopManager::SetUpExchanger() {
  exchangerTab->Owner().SetActive(MarketIsBuilt());
  for (const auto* row : {&exchangeManager->myItems, &exchangeManager->courceItems}) {
    for (const Handle<ExchangeItem>& card : *row) card->Owner().SetActive(IsTraded(card->resourceIndex));
  }
}

void ShopManager::SwitchToExchanger(bool show) {
  // Only opening needs the market. Going back to the strip works without it.
  if (show && !MarketIsBuilt()) return;
  exchangeManager->Owner().SetActive(show);
  shop->SetActive(!show);
  exchangerTab->SetOn(show);
  // Comes after the views are switched, because IsSelected depends on whether the strip is active.
  UpdateShopTabs();
}

}  // namespace wk
