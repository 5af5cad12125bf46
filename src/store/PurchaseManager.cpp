/*
 * Offers the configured coin packs to the purchasing service and turns its reports into coins.
 * InitializePurchasing hands over the catalogue with this object as listener, and the pointer kept
 * by OnInitialized is what opens buying, prices and redelivery. A purchase comes back later
 * through ProcessPurchase, which either grants its coins or leaves it pending until a login asks
 * for it again.
 */
#include "store/PurchaseManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/ShopManager.h"

namespace wk {

// The id carries the amount, not the position: a pack of 500 coins is "coins_500" wherever it
// stands. Changing a configured amount therefore changes the id that the service must know.
std::string PurchaseManager::ProductId(int pack) {
  return fmt::format("coins_{}", DataManager::setting->shop.coinCount.at(pack));
}

// Compares against the ids of the current settings, so an amount that is no longer configured
// yields nothing.
std::optional<int> PurchaseManager::PackOf(const std::string& productId) {
  for (int pack = 0; pack < kShopPackCount; ++pack) {
    if (ProductId(pack) == productId) return pack;
  }
  return std::nullopt;
}

// A purchase that ProcessPurchase left pending for want of a login gets its next chance here.
void PurchaseManager::OnEnable() {
  Listen(EventManager::OnLoggedIn, [this] {
    if (IsInitialized()) m_StoreController->DeliverUnfinished();
  });
}

void PurchaseManager::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<Purchasing::Product> catalogue;
  for (int pack = 0; pack < kShopPackCount; ++pack) {
    catalogue.push_back({ProductId(pack), fmt::format("${:.2f}", DataManager::setting->shop.coinPrice[pack])});
  }
  Purchasing::Get().Initialize(std::move(catalogue), *this);
}

void PurchaseManager::OnInitialized(Purchasing& store) {
  MyDebug("OnInitialized: PASS");
  m_StoreController = &store;
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
  MyDebug("OnInitializeFailed InitializationFailureReason:" + reason);
}

// Only starts the purchase. The outcome arrives through ProcessPurchase or OnPurchaseFailed.
void PurchaseManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) return MyDebug("BuyProductID FAIL. Not initialized.");
  const Purchasing::Product* product = m_StoreController->Find(productId);
  if (!product || !product->availableToPurchase) {
    return MyDebug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  MyDebug("Purchasing product:" + product->id);
  m_StoreController->InitiatePurchase(*product);
}

Purchasing::Processing PurchaseManager::ProcessPurchase(const Purchasing::Purchase& purchase) {
  // Coins added to a balance that has not been read yet, or that can no longer be posted, would be lost.
  const LoginManager& login = *LoginManager::instance;
  if (!login.loggedIn || login.Disconnected()) return Purchasing::Processing::pending;

  MyDebug(fmt::format("ProcessPurchase: Complete. Product:{} - {}", purchase.productId, purchase.transactionId));
  // The coins are added before complete is returned, so the service never hears of success ahead
  // of the grant.
  if (const auto pack = PackOf(purchase.productId)) ShopManager::GiveCoins(DataManager::setting->shop.coinCount[*pack]);
  return Purchasing::Processing::complete;
}

void PurchaseManager::OnPurchaseFailed(const Purchasing::Product& product, const std::string& reason) {
  MyDebug(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason));
}

std::optional<std::string> PurchaseManager::Price(const std::string& productID) const {
  const Purchasing::Product* product = IsInitialized() ? m_StoreController->Find(productID) : nullptr;
  return product ? std::optional(product->priceText) : std::nullopt;
}

void PurchaseManager::MyDebug(const std::string& debug) const {
  if (PrintDebugData) Log::Info("{}", debug);
}

void ButtonBuy::Start() {
  SwitchState();
  UpdatePrice();
}

void ButtonBuy::SwitchState() {
  Back->sprite = disabled ? DisabledImg : EnabledImg;
  QtyText->color = CurrencyText->color = Color::Hex(0xFFF4DF, disabled ? 128 / 255.f : 1);
}

// Without a known price the label keeps the text it already has.
void ButtonBuy::UpdatePrice() {
  if (priceText) priceText->text = PurchaseManager::instance->Price(purchaseID).value_or(priceText->text);
}

}  // namespace wk
