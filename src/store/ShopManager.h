#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "store/ShopItems.h"

namespace wk {

class ExchangeManager;
class ScrollView;
class Toggle;

// The shop: a strip of sections with a sidebar of tabs, and the market's exchange as a second view.
class ShopManager : public Component {
 public:
  using Cards = std::vector<Handle<ShopCardItem>>;

  struct ChestLook {
    Handle<Image> image;
    Sprite closedSprite, openSprite;
    Handle<Object> effect;

    void SetOpen(bool open) const;
  };

  static inline Handle<ShopManager> instance;

  Handle<ScrollView> scrollRect;
  // The first is selected on opening.
  std::vector<Handle<ShopTabButton>> shopTabs;
  Handle<Box> actionsObject, coinObject, offerObject;
  Handle<Box> selectedCategoryItem;

  // The smallest pack of each material but gold, then the six packs of today's material, of drawings and of medals.
  Cards allResourceOfferCards, resourceOfferCards, drawingOfferCards, talantMedalOfferCards;
  std::vector<Handle<Text>> offerTimerText;
  // Until it is bought.
  std::optional<ShopItemData> selectedToBuyData;

  Handle<Object> shop;
  Handle<Toggle> exchangerTab;
  Handle<ExchangeManager> exchangeManager;

  // The one that takes the ordinary chest, and the one that counts down to it.
  std::array<Handle<Object>, 2> rewardChestButtons;
  Handle<Text> chestButtonTimerText;
  ChestLook ordinaryChest, rareChest;

  // Packs and views: ShopManager.cpp.

  void TryBuyItem(const ShopItemData& data);
  void ConfirmBuyItem();
  // Needs no open shop.
  static void GiveCoins(int value);

  bool IsSelected(const Box& section) const;
  void SelectTab(Box& target) { selectedCategoryItem = target; }
  // Leaves the exchange, selects the section and scrolls to it.
  void ShowSection(Box& section);
  void SelectCoinsTab() { ScrollShopToCoins(); }
  void ScrollShopToActions() { ShowSection(*actionsObject); }
  void ScrollShopToCoins() { ShowSection(*coinObject); }
  void ScrollShopToOffers() { ShowSection(*offerObject); }
  void ScrollShopToItem();
  void UpdateShopTabs();
  void SwitchToExchanger(bool show);
  // Goes where DataManager::shopOpenPlacement says, and forgets it.
  void CheckOpenPlacement();

  // The two chests: ShopManagerChests.cpp.

  void ShowAdForChest() { GiveOrdinaryChest(); }
  void GiveOrdinaryChest();
  void BuyChestForCoins();
  void GivePremiumChest();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Its position in Settings::gameItemDatas.
  static int GameItemDataIndexByShopItemType(ResourceType type);
  void FillCards();
  void SetUpExchanger();
  float ScrollTarget(const Box& section) const;
  Routine FollowStrip();
  Routine CountOfferDown();

  void SetUpChests();
  void UpdateAdsChest();
  void UpdateRewardChestTick();
  void OpenChest(int chest, void (ShopManager::*close)());
  void CloseOrdinaryChest();
  void CloseRareChest();

  // Where the strip was when the tabs last looked.
  float followedPosition_ = 0;
};

}  // namespace wk
