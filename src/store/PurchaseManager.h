#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/services/Purchasing.h"

namespace wk {

class Image;
class Text;

// Sells the coin packs through the purchasing service, and grants their coins when it reports a purchase.
class PurchaseManager final : public Component, public Purchasing::Listener {
 public:
  static inline Handle<PurchaseManager> instance;

  bool PrintDebugData = true;

  // A pack is its position in ShopSetting::coinCount.
  static std::string ProductId(int pack);
  static std::optional<int> PackOf(const std::string& productId);

  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController != nullptr; }
  void BuyProductID(const std::string& productId);
  // Nothing before the store is ready, or for an unknown product.
  std::optional<std::string> Price(const std::string& productID) const;
  void MyDebug(const std::string& debug) const;

  void OnInitializeFailed(const std::string& reason) override;
  Purchasing::Processing ProcessPurchase(const Purchasing::Purchase& purchase) override;
  void OnPurchaseFailed(const Purchasing::Product& product, const std::string& reason) override;
  void OnInitialized(Purchasing& store) override;

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;
  void Start() override { InitializePurchasing(); }

 private:
  Purchasing* m_StoreController = nullptr;
};

// The buy button of a coin pack.
class ButtonBuy : public Component {
 public:
  Sprite DisabledImg, EnabledImg;
  Handle<Image> Back;
  Handle<Text> QtyText, CurrencyText;
  Handle<Text> priceText;  // optional
  std::string purchaseID;
  // Changes its look only.
  bool disabled = false;

  void SwitchState();
  void UpdatePrice();
  void BuyItem() { PurchaseManager::instance->BuyProductID(purchaseID); }

  void Start() override;
};

}  // namespace wk
