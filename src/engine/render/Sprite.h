#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace wk {

struct SpriteEntry;

// Pictures are measured in art pixels, which are the canvas's units too.
inline constexpr float kArtPixelsPerUnit = 64;

// The edges of a nine-slice picture that must not stretch, in art pixels.
struct SliceBorders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
  bool operator==(const SliceBorders&) const = default;
};

// A baked picture by name: "icons/gold" is content/art/icons/gold.svg. As cheap to copy as a pointer.
// Nothing is read until its measures are asked for, so it may name a picture whose bundle is not mounted yet. One that
// is still missing then is logged once as a fault, has no size and draws nothing.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string_view name);
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  Sprite(const char* name) : Sprite(std::string_view(name)) {}

  // Whether it names anything.
  explicit operator bool() const { return entry_ != nullptr; }
  const std::string& Name() const;
  // Whether the picture can be read now. Asking is no fault.
  bool Exists() const;

  // The picture's box in art pixels, with the pivot at the origin.
  Rect Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  // From the lower left corner, in art pixels.
  Vec2 Pivot() const { return -Bounds().min; }
  SliceBorders Borders() const;

  bool operator==(const Sprite&) const = default;

 private:
  friend class Atlas;

  // Null when the sprite is empty or missing.
  SpriteEntry* Resolve() const;

  SpriteEntry* entry_ = nullptr;
};

}  // namespace wk
