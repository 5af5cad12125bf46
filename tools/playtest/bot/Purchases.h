#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

class TileObject;
class Tower;

// A new tower on `tile`, or the next level of `tower`.
struct Purchase {
  const TowerSetting* kind = nullptr;
  Handle<TileObject> tile;
  Handle<Tower> tower;
  Resource price;
  float gain = 0;
  bool forObjective = false;
};

// What is best bought now; nothing when it is better to save. Under pressure it saves for nothing.
std::optional<Purchase> ChoosePurchase(bool underPressure, const TowerSetting* onlyKind);

}  // namespace wk
