/*
 * Decides what the market deals in and on what terms, and carries out a trade. A rate is put
 * together once from the configured course and the research, and a trade then derives its whole
 * amounts from it. The exchange checks the market and the balance itself, so it does not depend on
 * a caller having done so.
 */
#include "store/Exchange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ExchangeRates.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"

namespace wk {

bool MarketIsBuilt() { return DataManager::instance->BuildingLevel(kMarketIndex) >= 0; }

// Levels add up: a material offered at level 0 is still traded at level 2. An unbuilt market has a
// negative level, so the loop makes no pass.
bool IsTraded(ResourceType material) {
  const auto& levels = DataManager::setting->Building(kMarketIndex)->buildScienceLevels;
  for (int level = 0; level <= DataManager::instance->BuildingLevel(kMarketIndex); ++level) {
    if (std::ranges::count(levels.at(level).resources, material) > 0) return true;
  }
  return false;
}

float LearnedCourceMult(ResourceType material) {
  return ExchangeResearch(*DataManager::setting, material,
                          [](const ScienceSetting& science) { return DataManager::instance->ScienceValue(science); });
}

Trade::Trade(ResourceType give, ResourceType get)
    : Trade(give, get, ExchangeRate(DataManager::setting->shop.exchangeCource[give][get], LearnedCourceMult(get))) {}

// At a rate of 0.3, 1 / 0.3 is 3.33, so the step is 4.
int Trade::Step() const { return RoundToInt(std::ceil(1 / rate)); }

int Trade::Yield(int giveCount) const { return RoundToInt(rate * giveCount); }

int Trade::Cost(int getCount) const {
  // This inverts the rounding in Yield and may fall one short, hence the loop. At a rate of 0.4,
  // getting 3 starts from 2.5 / 0.4 = 6.25, so 6; that yields 2.4, rounded to 2, and the cost
  // becomes 7.
  int cost = std::max(Step(), RoundToInt(std::floor((getCount - 0.5f) / rate)));
  while (Yield(cost) < getCount) ++cost;
  return cost;
}

bool Exchange(const Trade& trade, int giveCount) {
  // With one material on both sides, the gain would overwrite the cost in `change`.
  if (trade.give == trade.get || !IsTraded(trade.give) || !IsTraded(trade.get)) return false;
  if (giveCount < trade.Step() || giveCount > DataManager::instance->resources[trade.give]) return false;

  Resource change;
  change[trade.give] = -giveCount;
  change[trade.get] = trade.Yield(giveCount);
  ResourceManager::instance->AddResources(change);
  AnalyticsManager::instance->SendEvent("Use_exchanger");
  return true;
}

}  // namespace wk
