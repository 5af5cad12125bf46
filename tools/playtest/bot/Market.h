#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "playtest/bot/Defence.h"
#include "playtest/bot/Needs.h"

namespace wk {

class TileObject;

// A new tower on `tile`, or the next level of `tower`. With both, the tower makes way for one of `level`.
struct Purchase {
  const TowerSetting* kind = nullptr;
  Handle<TileObject> tile;
  Handle<Tower> tower;
  int level = 0;
  Resource price;
  float gain = 0;
  bool forObjective = false;
};

// All that the bot could buy, and what each would bring. Weighing it is most of the bot's work, so one serves until a
// tower or the wave changes.
class Market {
 public:
  // Looks at the running battle. See BotStyle for `onlyKind`.
  explicit Market(const TowerSetting* onlyKind);

  // What is best bought now; nothing when it is better to save. Under pressure it settles for less.
  std::optional<Purchase> Choose(bool underPressure) const;

 private:
  void OfferTower(const TowerSetting& kind, TileObject& tile);
  void OfferUpgrade(Tower& tower);
  void OfferReplacement(const TowerSetting& kind, Tower& tower);
  void Offer(Purchase offer);
  float KillShareAround(const Emplacement& mine) const;

  Defence defence_;
  Needs needs_;
  std::vector<std::pair<Vec2, float>> killShares_;  // of the standing towers
  float tileRent_ = 0;
  std::vector<Purchase> offers_;
};

}  // namespace wk
