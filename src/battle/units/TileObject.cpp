/*
 * Switches a tile's objects and sprites to show whether it is selected and built on.
 */
#include "battle/units/TileObject.h"

#include "battle/units/ElipsRadius.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace wk {

void TileObject::Select(bool select) {
  selectObject->SetActive(select);
  // Selecting does not show a range by itself; Tower::Select does that for its own tile.
  if (select) return;
  radiusRenderer->Owner().SetActive(false);
  potentialRadiusRenderer->Owner().SetActive(false);
}

void TileObject::SetTileBuilded(bool builded) {
  if (buildedTile_sprite) renderer->sprite = builded ? buildedTile_sprite : emptyTile_sprite;
  if (tileResourceObj) tileResourceObj->SetActive(!builded);
}

}  // namespace wk
