#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

// A sprite in the world, with its pivot on the object.
class SpriteRenderer : public WorldRenderer {
 public:
  explicit SpriteRenderer(Sprite shown = {}, int order = 0) : sprite(shown) { sortingOrder = order; }

  Sprite sprite;
  Color color;
  Blend blend = Blend::normal;
  bool flipX = false;
  bool grey = false;
  // World units. When set, the sprite is stretched to this size around its pivot; slice borders keep theirs.
  std::optional<Vec2> size;

  void Draw(DrawList& list, const View& view) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  Affine ArtToLocal() const;
  Rect ArtBounds() const;
};

}  // namespace wk
