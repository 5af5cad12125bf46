/*
 * Builds the packs that are sold for coins, carries out their purchase, and drives the cards and
 * sidebar buttons that show them. A card keeps the pack it was filled with and passes it to
 * ShopManager, which confirms before Buy runs. Tabs hold no selection of their own and ask
 * ShopManager for it.
 */
#include "store/ShopItems.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

// Sets the flag and plays the matching state together, for a button's first appearance. Later
// changes set the flag alone.
void SettleSidebarButton(Animator& animator, bool on) {
  animator.SetFlag("enabled", on);
  animator.Play(on ? "ShopSidebarButtonMove" : "ShopSidebarButtonSel");
}

}  // namespace

// Materials have counts of their own, while medals and drawings share one list. The price depends
// on the size only. Callers rely on the order, taking front() as the smallest pack.
std::vector<ShopItemData> ShopItemData::PacksOf(ResourceType type) {
  const ShopSetting& shop = DataManager::setting->shop;
  const PerPack<int>& counts = IsMaterial(type) ? shop.materialCount[type] : shop.talantMedalAndDrawingCount;
  std::vector<ShopItemData> packs;
  for (int size = 0; size < kShopPackCount; ++size) packs.push_back({type, counts[size], shop.priceInCoins[size]});
  return packs;
}

bool ShopItemData::Affordable() const { return price <= DataManager::instance->resources.coins; }

bool ShopItemData::Buy() const {
  if (!Affordable()) return false;
  // Payment and goods travel in one change: 10 drawings for 50 coins become coins -50 and drawings
  // +10.
  Resource change{.coins = -static_cast<int>(price)};
  ResourceManager::instance->AddResources(change.Add(resourceType, count));
  return true;
}

void ShopCardItem::SetupShopCard(const ShopItemData& pack) {
  data = pack;
  const auto look = ResourceManager::ResInterfaceData(pack.resourceType);
  itemName->text = Localize(IsMaterial(pack.resourceType) ? "Resources" : "ITEMS", look.nameKey);
  for (const Handle<Image>& icon : icons) icon->sprite = look.icon;
  count->text = "x" + std::to_string(pack.count);
  priceText->text = FloatText(pack.price);
}

void ShopCardItem::BuyItem() { ShopManager::instance->TryBuyItem(data); }

void ShopTabButton::Start() { SettleSidebarButton(*anim, ShopManager::instance->IsSelected(*item)); }

void ShopTabButton::SelectTab() {
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  ShopManager::instance->ShowSection(*item);
}

void ShopTabButton::UpdateTab() {
  const bool on = ShopManager::instance->IsSelected(*item);
  anim->SetFlag("enabled", on);
  selected->SetActive(on);
}

void ShopButton::OnEnable() {
  Toggle& toggle = Owner().Require<Toggle>();
  // Takes over the toggle's present state first, since the listener only hears of later changes.
  SettleSidebarButton(*Content, toggle.IsOn());
  Listen(toggle.onValueChanged, &ShopButton::BtnMove);
}

void ShopButton::BtnMove(bool isEnable) { Content->SetFlag("enabled", isEnable); }

}  // namespace wk
