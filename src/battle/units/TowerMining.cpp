// What mining towers do for the towers in their range.

#include <algorithm>

#include "battle/units/BuildManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

void Tower::DetectTower(Tower& other) {
  // The same pair can be reported more than once, and a mine must stand in the list only once for
  // OnTowerRemoving and the popups to work from a clean list.
  if (&other == this || std::ranges::count(other.mineModList, this) > 0) return;
  other.mineModList.emplace_back(this);
  other.CheckMine();
}

// Triggers rest in a pause, which is when most towers are built.
void Tower::DetectTowersInRange() {
  if (!Is(Type::mining)) return;
  const PlacedOutline range = detector->Require<Trigger>().Placed();
  for (const Handle<Tower>& other : BuildManager::instance->towerList) {
    if (other->collider_ && range.Overlaps(other->collider_->Placed())) DetectTower(*other);
  }
}

void Tower::OnPurchase() {
  // This tells the other towers about a new mine. It does not refresh the new tower itself, which
  // is why CheckMine follows.
  DetectTowersInRange();
  CheckMine();
}

void Tower::OnTowerRemoving(Tower& removed) {
  // The multiplier is a maximum and cannot be taken back by subtraction, so it is worked out again
  // from the mines that remain.
  if (std::erase(mineModList, &removed) > 0) CheckMine();
}

// Rebuilds the deposits and the multiplier from mineModList. Mines do not stack: with multipliers
// of 1.2 and 1.5 in range the tower gets 1.5, and without a mine it gets 1.
void Tower::CheckMine() {
  gettedResourceList.clear();
  if (MakesKills()) {
    mineMult = 1;
    for (const Handle<Tower>& mine : mineModList) {
      const DepositType deposit = mine->ownTileResource;
      if (IsMined(deposit) && std::ranges::count(gettedResourceList, deposit) == 0)
        gettedResourceList.push_back(deposit);
      mineMult = std::max(mineMult, mine->setting->mineMult[mine->level]);
    }
  }
  ShowMinedResources();
}

// Gives one tile for each kind of deposit. The first one found wins, so a mine's tile comes before
// the tower's own; the pointers do not own the tiles.
std::vector<const TileObject*> Tower::MinedTiles() const {
  std::vector<const TileObject*> tiles;
  const auto add = [&](const TileObject& candidate) {
    const DepositType deposit = candidate.resourceType;
    if (IsMined(deposit) && std::ranges::count(tiles, deposit, &TileObject::resourceType) == 0) {
      tiles.push_back(&candidate);
    }
  };
  for (const Handle<Tower>& mine : mineModList) add(*mine->tile);
  add(*tile);
  return tiles;
}

void Tower::ShowMinedResources() {
  // A copy, because the tower's own deposit joins the icons but not gettedResourceList.
  std::vector<DepositType> shown = gettedResourceList;
  if (IsMined(ownTileResource) && std::ranges::count(shown, ownTileResource) == 0) shown.push_back(ownTileResource);
  // Surplus icons are switched off, and deposits beyond the number of icons are not shown.
  for (std::size_t i = 0; i < mineStatusItems.size(); ++i) {
    mineStatusItems[i]->Owner().SetActive(i < shown.size());
    if (i < shown.size()) mineStatusItems[i]->sprite = DataManager::setting->resourceDatas[ToMaterial(shown[i])].icon;
  }
}

}  // namespace wk
