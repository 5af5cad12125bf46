/*
 * Picks the bot's next purchase by rating the possible ones as gain per cost. Building a Market
 * lists upgrades of standing towers and new towers on free tiles, with gains estimated from
 * Defence and costs from Needs. Choose then sorts the list and returns the best affordable offer,
 * or nothing if saving is better. The list is rebuilt on each call, so no state outlives a
 * decision.
 */
#include "playtest/bot/Purchases.h"

#include <algorithm>

#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "battle/units/Tower.h"
#include "playtest/bot/Defence.h"
#include "playtest/bot/Needs.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// In the units of Defence::Gain.
constexpr float kObjectiveGain = 0.15f;
// A flat figure, since Defence counts only attack and support towers and would put the gain at
// zero.
constexpr float kUniqueLevelGain = 0.08f;
// More gold pays off only later, so it counts for less than damage.
constexpr float kIncomeWorth = 0.7f;
// The bot saves for the best purchase, unless one that it can afford is at least this good beside it.
constexpr float kGoodEnough = 0.7f;

class Market {
 public:
  // The limit is dropped while its kind is not yet open, so the bot can build others until then.
  explicit Market(const TowerSetting* onlyKind)
      : onlyKind_(onlyKind && BuildManager::IsOpen(*onlyKind) ? onlyKind : nullptr) {
    for (const Handle<Tower>& tower : BuildManager::instance->towerList) OfferUpgrade(*tower);
    for (const auto* tiles : {&Field::instance->buildTiles, &Field::instance->mineTiles}) {
      for (const Handle<TileObject>& tile : *tiles) {
        if (BuildManager::instance->TowerOn(*tile)) continue;
        for (const TowerSetting* kind : DataManager::setting->towerSettings) OfferTower(*kind, *tile);
      }
    }
  }

  std::optional<Purchase> Choose(bool underPressure) {
    std::ranges::stable_sort(offers_, std::greater(), [this](const Purchase& offer) { return Worth(offer); });
    const auto affordable = std::ranges::find_if(offers_, BuildManager::CanAfford, &Purchase::price);
    if (affordable == offers_.end()) return std::nullopt;
    // Gold comes with every kill, but materials may be long in coming.
    const auto awaited = std::ranges::find_if(offers_, Needs::HasMaterialsFor, &Purchase::price);
    // With 0.010 as the best worth, an affordable 0.008 is bought, while 0.006 is passed over to
    // save up. Under pressure the best affordable offer goes through whatever its worth.
    if (!underPressure && Worth(*affordable) < kGoodEnough * Worth(*awaited)) return std::nullopt;
    return *affordable;
  }

 private:
  float Worth(const Purchase& offer) const { return offer.gain / needs_.Cost(offer.price); }

  void OfferTower(const TowerSetting& kind, TileObject& tile) {
    if (!BuildManager::IsOpen(kind)) return;
    if (onlyKind_ && &kind != onlyKind_ && !needs_.WantsAnother(kind)) return;
    const Emplacement tower{&kind, 0, tile.Owner().Position()};
    const bool mines = kind.type == TowerType::mining;
    const float kills = mines ? KillShareAround(tower) : defence_.KillShare(tower, false);
    // A mine earns by the kills of towers in its reach: a share of 0.4 and a multiplier of 1.5
    // give 0.7 * 0.4 * 0.5 = 0.14.
    const float gain = mines ? kIncomeWorth * kills * (kind.mineMult[0] - 1) : defence_.Gain(tower);
    Offer({.kind = &kind,
           .tile = tile,
           .price = BuildManager::Price(kind),
           .gain = gain + kills * needs_.DepositWorth(tile.resourceType),
           .forObjective = needs_.WantsAnother(kind)});
  }

  void OfferUpgrade(Tower& tower) {
    if (tower.level == Tower::kLastLevel) return;
    const TowerSetting& kind = *tower.setting;
    const Emplacement now = Emplacement::Of(tower), next{&kind, now.level + 1, now.position};
    float gain = defence_.Gain(next, &now);
    if (kind.type == TowerType::unique) gain = kUniqueLevelGain;
    if (kind.type == TowerType::mining) {
      gain = kIncomeWorth * KillShareAround(next) * (kind.mineMult[next.level] - kind.mineMult[now.level]);
    }
    Offer({.kind = &kind,
           .tower = tower,
           .price = BuildManager::Price(kind, next.level),
           .gain = gain,
           .forObjective = needs_.WantsUpgraded(tower)});
  }

  void Offer(Purchase offer) {
    // The bonus comes before the test for a positive gain, so an objective's tower is offered even
    // if the defence gains nothing from it. Such an offer also skips CanSpare, because the reserve
    // is meant for it.
    if (offer.forObjective) offer.gain += kObjectiveGain;
    if (offer.gain > 0 && (offer.forObjective || needs_.CanSpare(offer.price))) offers_.push_back(std::move(offer));
  }

  float KillShareAround(const Emplacement& mine) const {
    float share = 0;
    for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
      // These towers already stand, so their harm is in the total and must not be added again,
      // hence true.
      if (mine.Reaches(tower->Owner().Position())) share += defence_.KillShare(Emplacement::Of(*tower), true);
    }
    return share;
  }

  const TowerSetting* onlyKind_;
  Defence defence_;
  Needs needs_;
  std::vector<Purchase> offers_;
};

}  // namespace

std::optional<Purchase> ChoosePurchase(bool underPressure, const TowerSetting* onlyKind) {
  return Market(onlyKind).Choose(underPressure);
}

}  // namespace wk
