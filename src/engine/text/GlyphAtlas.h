#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace wk {

struct GlyphBitmap;

// The glyphs drawn so far, each at its pixel size, on the sprites' pages so that text costs no draw call.
class GlyphAtlas : public Service<GlyphAtlas> {
 public:
  struct Picture {
    const Texture* texture = nullptr;  // null for a glyph without ink
    Rect bounds;                       // pixels from the pen
    Rect uv;
  };

  // `outline` grows the glyph by that many pixels.
  const Picture& Find(Font font, char32_t code, int pixelSize, float outline);

 private:
  static Picture Pack(const GlyphBitmap& bitmap);

  std::unordered_map<std::uint64_t, Picture> pictures_;
  int generation_ = 0;  // of the Atlas, when they were packed
};

}  // namespace wk
