#include "playtest/bot/Market.h"

#include <algorithm>

#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "battle/units/Tower.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// In the units of Defence::Gain.
constexpr float kUniqueLevelGain = 0.08f;
// More gold pays off only later, so it counts for less than damage.
constexpr float kIncomeWorth = 0.7f;
// The bot saves for the best purchase, unless one that it can afford is at least this good beside it.
constexpr float kGoodEnough = 0.85f;
constexpr float kGoodEnoughUnderPressure = 0.45f;
// What the last free tile is worth in gold: the fewer are left, the less of one a cheap tower deserves.
constexpr float kRentOfLastTile = 120;
// A tower that is pulled down takes its skills with it, so its successor must be clearly better.
constexpr float kLeastGainOfReplacing = 0.04f;

}  // namespace

Market::Market(const TowerSetting* onlyKind) {
  const BuildManager& builder = *BuildManager::instance;
  std::vector<const TowerSetting*> kinds = DataManager::setting->towerSettings;
  std::erase_if(kinds, [&](const TowerSetting* kind) {
    const bool barred = onlyKind && BuildManager::IsOpen(*onlyKind) && kind != onlyKind && !needs_.WantsAnother(*kind);
    return barred || !BuildManager::IsOpen(*kind);
  });

  for (const Handle<Tower>& tower : builder.towerList) {
    killShares_.emplace_back(tower->Owner().Position(), defence_.KillShare(Emplacement::Of(*tower), true));
  }
  for (const Handle<Tower>& tower : builder.towerList) OfferUpgrade(*tower);

  float tileCount = 0;
  for (const auto* tiles : {&Field::instance->buildTiles, &Field::instance->mineTiles}) {
    for (const Handle<TileObject>& tile : *tiles) {
      ++tileCount;
      Tower* standing = builder.TowerOn(*tile);
      for (const TowerSetting* kind : kinds) standing ? OfferReplacement(*kind, *standing) : OfferTower(*kind, *tile);
    }
  }
  tileRent_ = kRentOfLastTile * std::ssize(builder.towerList) / tileCount;
}

std::optional<Purchase> Market::Choose(bool underPressure) const {
  const Needs needs;
  const Purchase* affordable = nullptr;
  float affordableWorth = 0, awaitedWorth = 0;
  for (const Purchase& offer : offers_) {
    // Gold comes with every kill, but materials may be long in coming.
    if (!Needs::HasMaterialsFor(offer.price) || !(offer.forObjective || needs.CanSpare(offer.price))) continue;
    const float worth = offer.gain / (needs.Cost(offer.price) + (offer.tower ? 0 : tileRent_));
    awaitedWorth = std::max(awaitedWorth, worth);
    if (worth <= affordableWorth || !BuildManager::CanAfford(offer.price)) continue;
    affordable = &offer;
    affordableWorth = worth;
  }
  if (!affordable || affordableWorth < (underPressure ? kGoodEnoughUnderPressure : kGoodEnough) * awaitedWorth)
    return std::nullopt;
  return *affordable;
}

void Market::OfferTower(const TowerSetting& kind, TileObject& tile) {
  const Emplacement tower{&kind, 0, tile.Owner().Position()};
  const bool mines = kind.type == TowerType::mining;
  const float deposit = needs_.DepositWorth(tile.resourceType);
  const float kills = mines ? KillShareAround(tower) : deposit > 0 ? defence_.KillShare(tower, false) : 0;
  const float gain = mines ? kIncomeWorth * kills * (kind.mineMult[0] - 1) : defence_.Gain(tower);
  Offer({.kind = &kind,
         .tile = tile,
         .price = BuildManager::Price(kind),
         .gain = gain + kills * deposit,
         .forObjective = needs_.WantsAnother(kind)});
}

void Market::OfferUpgrade(Tower& tower) {
  if (tower.level == Tower::kLastLevel) return;
  const TowerSetting& kind = *tower.setting;
  const Emplacement now = Emplacement::Of(tower), next{&kind, now.level + 1, now.position};
  float gain = defence_.Gain(next, &now);
  if (const float deposit = tower.tile ? needs_.DepositWorth(tower.tile->resourceType) : 0; deposit > 0) {
    gain += deposit * (defence_.KillShare(next, true) - defence_.KillShare(now, true));
  }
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

// Of one attack tower by another of the same level or the next.
void Market::OfferReplacement(const TowerSetting& kind, Tower& tower) {
  if (kind.type != TowerType::attack || tower.setting->type != TowerType::attack || tower.setting == &kind) return;
  if (needs_.CountsOn(*tower.setting)) return;
  const Emplacement now = Emplacement::Of(tower);
  const int level = std::min(now.level + 1, Tower::kLastLevel);
  const float gain = defence_.Gain({&kind, level, now.position}, &now);
  const bool wanted = needs_.WantsAnother(kind);
  if (gain < kLeastGainOfReplacing && !wanted) return;
  Resource price;
  for (int bought = 0; bought <= level; ++bought) price += BuildManager::Price(kind, bought);
  Offer({.kind = &kind,
         .tile = tower.tile,
         .tower = tower,
         .level = level,
         .price = price,
         .gain = gain,
         .forObjective = wanted});
}

void Market::Offer(Purchase offer) {
  if (offer.forObjective) {
    // A tower behind all the others would make no kills, and so learn no skills.
    const float placing = offer.tile ? defence_.Earliness({offer.kind, 0, offer.tile->Owner().Position()}) : 1;
    offer.gain += needs_.Urgency() * placing;
  }
  if (offer.gain > 0) offers_.push_back(std::move(offer));
}

// Mines do not add up, so a tower that has one already counts for no other.
float Market::KillShareAround(const Emplacement& mine) const {
  const auto servedByAnother = [&](Vec2 position) {
    return std::ranges::any_of(BuildManager::instance->towerList, [&](const Handle<Tower>& tower) {
      const Emplacement other = Emplacement::Of(*tower);
      return other.kind == mine.kind && !SamePosition(other.position, mine.position) && other.Reaches(position);
    });
  };
  float total = 0;
  for (const auto& [position, share] : killShares_) {
    if (mine.Reaches(position) && !servedByAnother(position)) total += share;
  }
  return total;
}

}  // namespace wk
