#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Object.h"
#include "engine/services/Purchasing.h"

namespace wk {

// The desktop's purchasing service. It takes no money, and its confirm-or-cancel sheet says so. A confirmed purchase is
// kept in a file until the game has granted it.
class PracticeStore final : public Component, public Purchasing {
 public:
  Handle<Object> sheet;
  // Fills the sheet in.
  std::function<void(const Product&)> showProduct;

  explicit PracticeStore(std::filesystem::path file) : file_(std::move(file)) {}

  void Initialize(std::vector<Product> catalogue, Listener& listener) override;
  const Product* Find(const std::string& productId) const override;
  void InitiatePurchase(const Product& product) override;
  void DeliverUnfinished() override;

  void Confirm();
  void Cancel();

  void Awake() override { Owner().KeepAcrossScenes(); }

 private:
  const Product* CloseSheet();
  bool Save() const;

  std::filesystem::path file_;
  std::vector<Product> catalogue_;
  std::vector<Purchase> unfinished_;
  Listener* listener_ = nullptr;
  const Product* offered_ = nullptr;
};

}  // namespace wk
