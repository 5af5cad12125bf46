#pragma once

#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace wk {

// A sprite in its box. Without a sprite it draws nothing.
class Image final : public Graphic {
 public:
  // `stretch` keeps the borders of a nine-slice sprite; `cover` keeps the shape and crops.
  enum class Fit { stretch, keep_aspect, cover, tile };
  // Shows only `fillAmount` of it: from the left, from the bottom, or clockwise from the top.
  enum class Fill { whole, horizontal, vertical, radial };

  Sprite sprite;
  Fit fit = Fit::stretch;
  Fill fill = Fill::whole;
  float fillAmount = 1;
  bool fillReversed = false;
  // The size of nine-slice borders and of tiles.
  float detailScale = 1;
  Blend blend = Blend::normal;

  float PreferredWidth() const override { return sprite.Size().x * detailScale; }
  float PreferredHeight(float /*width*/) const override { return sprite.Size().y * detailScale; }
  void Draw(DrawList& list, const UiState& state) override;

 private:
  void DrawTiles(DrawList& list, const Rect& rect, const Affine& toScreen, Color paint) const;
  void DrawSector(DrawList& list, const Rect& rect, const Affine& toScreen, Color paint) const;
  float BorderScale(Vec2 size) const;
  Rect FilledPart() const;
};

// Lets a scene switch the blur of its backdrops on and off in one place.
class BlurSource final : public Component {};

// A wash of plain colour over what lies behind, which it can blur first.
class Backdrop final : public Graphic {
 public:
  bool blur = false;
  // With a source, it blurs only while that is enabled.
  Handle<BlurSource> source;

  // Whether it blurs what lies behind it now.
  bool Blurs() const { return blur && (!source || source->Live()); }
  void Draw(DrawList& list, const UiState& state) override;
};

// The middle of a sprite, without its ends, drawn along a path in the object's own space.
class UiLine final : public Graphic {
 public:
  Sprite sprite;
  std::vector<Vec2> points;
  float width = 8;
  float cornerRadius = 0;

  void Draw(DrawList& list, const UiState& state) override;
};

}  // namespace wk
