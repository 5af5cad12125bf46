#pragma once

#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

inline constexpr int kShopPackCount = 6;

template <class T>
using PerPack = std::array<T, kShopPackCount>;

// What the shop's packs hold and cost, and the market's exchange rates.
struct ShopSetting {
  PerPack<float> priceInCoins{};  // of every pack of materials, medals and drawings
  PerMaterial<PerPack<int>> materialCount;
  PerPack<int> talantMedalAndDrawingCount{};
  PerPack<int> coinCount{};
  PerPack<float> coinPrice{};  // in money
  int chestForCoinsPrice = 0;
  // exchangeCource[give][get]: what one unit buys, before research and the market's cut.
  PerMaterial<PerMaterial<float>> exchangeCource;
};

}  // namespace wk
