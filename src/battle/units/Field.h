#pragma once

#include <vector>

#include "battle/units/TileObject.h"

namespace wk {

// The battle's tiles, which are this object's children, sorted by what they are good for.
class Field : public Component {
 public:
  static inline Handle<Field> instance;

  std::vector<Handle<TileObject>> wayTiles;
  std::vector<Handle<TileObject>> buildTiles;
  // Build tiles with a deposit.
  std::vector<Handle<TileObject>> mineTiles;

  void AddTiles();
  // The build or mine tile at exactly that position, or null.
  TileObject* TileAt(Vec2 position) const;

  void Awake() override;
};

}  // namespace wk
