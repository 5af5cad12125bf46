#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace wk {

struct GlyphBitmap;

// The glyphs drawn so far, each at its pixel size, packed in rows on a few textures.
class GlyphAtlas : public Service<GlyphAtlas> {
 public:
  struct Picture {
    const Texture* texture = nullptr;  // null for a glyph without ink
    Rect bounds;                       // pixels from the pen
    Rect uv;
  };

  // `outline` grows the glyph by that many pixels.
  const Picture& Find(Font font, char32_t code, int pixelSize, float outline);

  // Forgets everything once resizing the window has left many unused sizes behind. Call between frames.
  void Trim();

 private:
  Picture Pack(const GlyphBitmap& bitmap);

  std::unordered_map<std::uint64_t, Picture> pictures_;
  std::vector<std::unique_ptr<Texture>> pages_;
  PixelArea row_;  // the filled part of the last page's last row
};

}  // namespace wk
