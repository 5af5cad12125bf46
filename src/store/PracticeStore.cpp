/*
 * Plays the part of a purchasing service, with a sheet on which the player confirms or cancels. A
 * confirmed purchase is written to a file before the listener receives it and stays there until it
 * has been processed, so one left over is delivered again after the next start. Initialize must
 * succeed first, since it sets the listener that the other methods call.
 */
#include "store/PracticeStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/records/Json.h"
#include "engine/storage/Files.h"
#include "frame/Windows.h"

namespace wk {

WK_RECORD(Purchasing::Purchase, productId, transactionId)

void PracticeStore::Initialize(std::vector<Product> catalogue, Listener& listener) {
  try {
    unfinished_ = ReadJson<std::vector<Purchase>>(ReadFileIfPresent(file_).value_or("[]"), JsonMode::strict);
  } catch (const std::runtime_error& error) {
    // Selling on would write over purchases that may still be owed.
    Log::Error("{}: {}", file_.string(), error.what());
    return listener.OnInitializeFailed("PurchasingUnavailable");
  }
  catalogue_ = std::move(catalogue);
  listener_ = &listener;
  listener.OnInitialized(*this);
  // Comes after OnInitialized, so the listener has the store before old purchases reach it.
  DeliverUnfinished();
}

const Purchasing::Product* PracticeStore::Find(const std::string& productId) const {
  const auto product = std::ranges::find(catalogue_, productId, &Product::id);
  return product == catalogue_.end() ? nullptr : &*product;
}

void PracticeStore::InitiatePurchase(const Product& product) {
  if (offered_) return listener_->OnPurchaseFailed(product, "ExistingPurchasePending");
  offered_ = &product;
  showProduct(product);
  ShowWindow(*sheet);
}

const Purchasing::Product* PracticeStore::CloseSheet() {
  sheet->SetActive(false);
  // Emptying `offered_` lets a second press on the sheet find nothing to buy or cancel.
  return std::exchange(offered_, nullptr);
}

void PracticeStore::Cancel() {
  if (const Product* product = CloseSheet()) listener_->OnPurchaseFailed(*product, "UserCancelled");
}

void PracticeStore::Confirm() {
  const Product* product = CloseSheet();
  if (!product) return;
  // The id joins the time in whole seconds with the frame number, which tells apart two purchases
  // of the same product.
  unfinished_.push_back({product->id, fmt::format("{:.0f}-{}", Time::Wall(), Time::Frame())});
  if (!Save()) {
    // An unsaved purchase would be lost if the run ended before its delivery, so it is withdrawn
    // and reported as failed.
    unfinished_.pop_back();
    return listener_->OnPurchaseFailed(*product, "PurchasingUnavailable");
  }
  DeliverUnfinished();
}

void PracticeStore::DeliverUnfinished() {
  // Loops over a copy, because erasing from `unfinished_` would invalidate the iterators.
  for (const Purchase& purchase : std::vector(unfinished_)) {
    if (listener_->ProcessPurchase(purchase) == Processing::pending) continue;
    std::erase(unfinished_, purchase);
    Save();
  }
}

bool PracticeStore::Save() const {
  try {
    WriteFileAtomically(file_, WriteJson(unfinished_));
    return true;
  } catch (const StorageError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace wk
