#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Resource.h"

namespace wk {

class ElipsRadius;
class SpriteRenderer;

// One diamond of the battlefield. A path tile has only its type; the other fields are a build tile's.
class TileObject : public Component {
 public:
  enum class TileType { way, build };
  using ResourceType = DepositType;

  TileType tileType = TileType::build;
  ResourceType resourceType = ResourceType::none;
  Handle<Object> selectObject;
  Handle<SpriteRenderer> renderer;
  // Multiplies what the deposit yields.
  float mineBonus = 0;
  // The deposit's picture, if there is one.
  Handle<Object> tileResourceObj;
  // Each is shown and hidden by its object.
  Handle<ElipsRadius> radiusRenderer;
  Handle<ElipsRadius> potentialRadiusRenderer;
  Sprite emptyTile_sprite;
  Sprite buildedTile_sprite;

  // Deselecting also hides both ranges.
  void Select(bool select);
  void SetTileBuilded(bool builded);
};

}  // namespace wk
