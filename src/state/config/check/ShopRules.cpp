/*
 * Checks the shop's pack lists, chest price and material exchange. CheckShop looks at single
 * values first, then CheckRoundTrips combines the exchange rates with the best research to see
 * whether trading in a circle could pay.
 */
#include <algorithm>

#include "state/config/ExchangeRates.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

template <class Number>
void CheckPacks(ContentCheck& check, const PerPack<Number>& packs, std::string_view name) {
  // Starting from 0 makes the first pack obey the same strict comparison as the later ones.
  Number previous = 0;
  for (const Number& pack : packs) {
    // The first fault ends the list: 100, 500, 300, 200 reports 300 and leaves 200 unread.
    if (!check.That(pack > previous, pack, fmt::format("{} begins above 0 and rises", name))) return;
    previous = pack;
  }
}

float BestValue(const ScienceSetting& science) {
  // The search starts at 1, so a science without levels, or with values below 1 only, counts as 1.
  float best = 1;
  for (const ScienceLevel& level : science.buildScienceLevels) best = std::max(best, level.value);
  return best;
}

// No chain of exchanges may end with more than it began with, however well it is researched and rounded.
void CheckRoundTrips(ContentCheck& check) {
  // An exchange yields at least 1 before it is rounded, so rounding gains most where 1.5 becomes 2.
  constexpr double kBestRounding = 2 / 1.5;

  PerMaterial<PerMaterial<double>> best;
  for (const ResourceType give : kMaterials) {
    for (const ResourceType get : kMaterials) {
      if (give == get) continue;
      const float research = ExchangeResearch(check.settings, get, BestValue);
      // Each direct exchange is taken at its most generous. A rate of 0.6 becomes 0.8, so there
      // and back gives 0.64; a rate of 0.8 becomes about 1.07, and there and back about 1.14 is a
      // gain.
      best[give][get] = ExchangeRate(check.settings.shop.exchangeCource[give][get], research) * kBestRounding;
    }
  }
  // The intermediate material must be the outermost loop: each pass builds on chains through the
  // materials handled before it, so longer chains are found too. Chains that return to their start
  // end up on the diagonal.
  for (const ResourceType by : kMaterials) {
    for (const ResourceType give : kMaterials) {
      for (const ResourceType get : kMaterials) {
        best[give][get] = std::max(best[give][get], best[give][by] * best[by][get]);
      }
    }
  }
  const bool gains = std::ranges::any_of(kMaterials, [&](ResourceType start) { return best[start][start] > 1; });
  check.That(!gains, check.settings.shop.exchangeCource, "a round trip through the exchange gains");
}

}  // namespace

void CheckShop(ContentCheck& check) {
  const ShopSetting& shop = check.settings.shop;
  CheckPacks(check, shop.priceInCoins, "priceInCoins");
  CheckPacks(check, shop.talantMedalAndDrawingCount, "talantMedalAndDrawingCount");
  CheckPacks(check, shop.coinCount, "coinCount");
  CheckPacks(check, shop.coinPrice, "coinPrice");
  // CheckPacks asks only for more than 0. As the prices must also rise, a first price of at least
  // 1 covers the rest.
  check.That(shop.priceInCoins[0] >= 1, shop.priceInCoins[0], "a pack costs at least one whole coin");
  check.Positive(shop.chestForCoinsPrice, "chestForCoinsPrice");
  for (const ResourceType give : kMaterials) {
    CheckPacks(check, shop.materialCount[give], "materialCount");
    for (const ResourceType get : kMaterials) {
      if (give != get) check.Positive(shop.exchangeCource[give][get], "an exchange rate");
    }
  }
  CheckRoundTrips(check);
}

}  // namespace wk
