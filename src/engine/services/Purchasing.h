#pragma once

#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

// Where a platform's in-app purchasing plugs in. Every product can be bought again and again. A purchase that is paid
// for is handed to the listener, in this run or a later one, until the listener has called it complete.
class Purchasing : public Service<Purchasing> {
 public:
  struct Product {
    std::string id;
    // As the player should read it. A platform's store puts its own in place of the catalogue's.
    std::string priceText;
    bool availableToPurchase = true;
  };

  struct Purchase {
    std::string productId;
    std::string transactionId;

    bool operator==(const Purchase&) const = default;
  };

  enum class Processing { complete, pending };

  class Listener {
   public:
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual Processing ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
    virtual void OnInitialized(Purchasing& store) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~Purchasing() = default;
  // The listener must last for as long as the store is used.
  virtual void Initialize(std::vector<Product> catalogue, Listener& listener) = 0;
  // Null when there is no such product.
  virtual const Product* Find(const std::string& productId) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  // Hands over again what is still pending.
  virtual void DeliverUnfinished() = 0;
};

}  // namespace wk
