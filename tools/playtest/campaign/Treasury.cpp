/*
 * Collects what the account is owed and trades gold for missing materials. ClaimRewards goes
 * through the sources of rewards one after another, and ExchangeFor works out a whole set of
 * trades before it makes the first.
 */
#include "playtest/campaign/Treasury.h"

#include <fmt/format.h>

#include <cmath>

#include "campaign/Achievements.h"
#include "campaign/DailyQuestManager.h"
#include "campaign/DailyRewardManager.h"
#include "campaign/GiveRewardManager.h"
#include "campaign/RewardGalleryManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/Exchange.h"

namespace wk {

void ClaimRewards() {
  const auto closePanelIf = [](bool claimed) {
    if (claimed) GiveRewardManager::instance->GetRewardAndClose();
  };
  closePanelIf(DailyRewardManager::Claim());
  for (const AchivementSetting* achievement : DataManager::setting->achivementSetting) {
    closePanelIf(ClaimAchivement(*achievement));
  }
  for (const auto kind : DailyQuestManager::kKinds) closePanelIf(DailyQuestManager::Claim(kind));
  // Asked before the rewards are taken, because afterwards none would be waiting and the panel
  // would stay open.
  const bool galleryWaits = RewardGalleryManager::RewardWaits();
  RewardGalleryManager::instance->GetRewards();
  closePanelIf(galleryWaits);
}

// All or nothing: each early return comes before the first trade, so no gold goes on part of a
// price. Drawings are not bought, so lacking them ends it at once.
void ExchangeFor(const Resource& price) {
  const Resource& balance = DataManager::instance->resources;
  if (price.drawing > balance.drawing) return;
  std::vector<std::pair<Trade, int>> trades;
  float gold = price.gold;
  for (const ResourceType material : kMaterials) {
    // Rounded up, so that a shortage of 10.2 buys 11.
    const int lacking = std::ceil(price[material] - balance[material]);
    if (material == ResourceType::gold || lacking <= 0) continue;
    if (!IsTraded(material)) return;
    const Trade trade(ResourceType::gold, material);
    // Adds the trade's cost to the gold of the price itself. A price of 100 gold with wood short
    // by a trade of 50 needs 150 in hand.
    gold += trades.emplace_back(trade, trade.Cost(lacking)).second;
  }
  if (gold > balance.gold) return;
  for (const auto& [trade, cost] : trades) Exchange(trade, cost);
}

std::string BalanceText() {
  const Resource& has = DataManager::instance->resources;
  return fmt::format(
      "{:.0f} gold, {:.0f} wood, {:.0f} stone, {:.0f} iron, {:.0f} sulfur, {:.0f} crystal, {:.0f} gems, "
      "{} drawings, {} medals",
      has.gold, has.wood, has.stone, has.iron, has.sulfur, has.crystal, has.gem, has.drawing, has.talantMedal);
}

}  // namespace wk
