/*
 * On waking, publishes itself as the shared instance and sorts its child tiles into three lists,
 * two of which TileAt searches in turn.
 */
#include "battle/units/Field.h"

#include "engine/core/Object.h"

namespace wk {

void Field::Awake() {
  instance = this;
  AddTiles();
}

void Field::AddTiles() {
  // The lists are added to, not cleared, so a second call would enter the tiles twice.
  for (const auto& child : Owner().Children()) {
    TileObject& tile = child->Require<TileObject>();
    if (tile.tileType == TileObject::TileType::way) {
      wayTiles.emplace_back(&tile);
    } else {
      (tile.resourceType == DepositType::none ? buildTiles : mineTiles).emplace_back(&tile);
    }
  }
}

TileObject* Field::TileAt(Vec2 position) const {
  for (const auto* tiles : {&buildTiles, &mineTiles}) {
    for (const Handle<TileObject>& tile : *tiles) {
      if (SamePosition(tile->Owner().Position(), position)) return tile.Get();
    }
  }
  return nullptr;
}

}  // namespace wk
