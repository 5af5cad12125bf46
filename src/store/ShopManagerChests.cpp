/*
 * Runs the shop's two reward chests: an ordinary one held back by a cooldown timer and a premium
 * one paid for in coins. Both open through OpenChest, which asks for the reward and closes the
 * chest's picture once the reward has been received. Timer events keep the ordinary chest's
 * buttons, countdown and picture current.
 */
#include <fmt/format.h>

#include "campaign/ChestRewardGenerator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AlertIconManager.h"
#include "frame/CustomUtilies.h"
#include "frame/EventManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

bool CoolingDown() { return TimerManager::instance->IsRunning(TimerManager::kChestReward); }
int SecondsLeft() { return TimerManager::instance->SecondsLeft(TimerManager::kChestReward); }
int PremiumPrice() { return DataManager::setting->shop.chestForCoinsPrice; }

}  // namespace

void ShopManager::ChestLook::SetOpen(bool open) const {
  image->sprite = open ? openSprite : closedSprite;
  effect->SetActive(open);
}

void ShopManager::SetUpChests() {
  UpdateAdsChest();
  ordinaryChest.SetOpen(!CoolingDown());
  Listen(EventManager::OnTimerTick, &ShopManager::UpdateRewardChestTick);
  Listen(EventManager::OnTimerFinish, [this] {
    UpdateAdsChest();
    // The handler is not told which timer ended, so it looks at the chest's own cooldown before
    // opening the picture.
    if (!CoolingDown()) ordinaryChest.SetOpen(true);
  });
}

// Exactly one of the two buttons is active, depending on the cooldown.
void ShopManager::UpdateAdsChest() {
  rewardChestButtons[0]->SetActive(!CoolingDown());
  rewardChestButtons[1]->SetActive(CoolingDown());
  const int left = SecondsLeft();
  // Parts are not padded: 3725 seconds read "1:2:5".
  chestButtonTimerText->text = fmt::format("{}:{}:{}", left / 3600, left / 60 % 60, left % 60);
}

void ShopManager::UpdateRewardChestTick() {
  if (!CoolingDown()) return;
  UpdateAdsChest();
  // Must follow UpdateAdsChest, which writes its own form of the time to the same label.
  chestButtonTimerText->text = CustomUtilies::TimeSpanText(SecondsLeft());
}

void ShopManager::GiveOrdinaryChest() {
  AlertIconManager::instance->RemoveShopOfferAlert();
  TimerManager::instance->SecondsToFinishRewardChestReload(true);
  OpenChest(ChestRewardGenerator::kOrdinaryChest, &ShopManager::CloseOrdinaryChest);
  // Comes after the timer call, so the buttons show the cooldown as that call left it.
  UpdateAdsChest();
}

void ShopManager::BuyChestForCoins() {
  // A balance equal to the price is enough.
  if (DataManager::instance->resources.coins < PremiumPrice()) {
    return MenuManager::instance->OpenNoResource(static_cast<int>(GameItemData::GameItemType::coin), false);
  }
  GivePremiumChest();
}

// Takes the price without looking at the balance, so a caller has to check it first, as
// BuyChestForCoins does.
void ShopManager::GivePremiumChest() {
  rareChest.SetOpen(true);
  ResourceManager::instance->RemoveResources({.coins = PremiumPrice()});
  OpenChest(ChestRewardGenerator::kPremiumChest, &ShopManager::CloseRareChest);
}

// The chest stays open for as long as the reward panel does, even if the shop closes first.
void ShopManager::OpenChest(int chest, void (ShopManager::*close)()) {
  // Subscribed before the reward is requested, so an event raised during that request is not
  // missed. Each close method removes its own subscription, or later rewards from elsewhere would
  // call it again.
  EventManager::OnRewardReceived.Add(this, close);
  ChestRewardGenerator::instance->GetChestReward(DataManager::setting->chestSetting.at(chest));
}

void ShopManager::CloseOrdinaryChest() {
  ordinaryChest.SetOpen(false);
  EventManager::OnRewardReceived.Remove(this, &ShopManager::CloseOrdinaryChest);
}

void ShopManager::CloseRareChest() {
  rareChest.SetOpen(false);
  EventManager::OnRewardReceived.Remove(this, &ShopManager::CloseRareChest);
}

}  // namespace wk
