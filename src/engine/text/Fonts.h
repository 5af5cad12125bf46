#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/TextStyle.h"

namespace wk {

// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // the upper left corner, from the pen
  std::vector<std::uint8_t> coverage;

  // The same shape grown by `radius` pixels on every side.
  GlyphBitmap Grown(float radius) const;
};

// The font files: opened when first needed and kept for the whole run. Measures are for size 1.
class Fonts {
 public:
  static Fonts& Shared();

  // The font that has the character: the wanted one or one to fall back on.
  std::optional<Font> Provider(Font wanted, char32_t code);
  float Advance(Font font, char32_t code);
  float Kerning(Font font, char32_t left, char32_t right);
  GlyphBitmap Rasterise(Font font, char32_t code, int pixelSize);

 private:
  struct Face;

  Fonts();
  ~Fonts();
  Face& FaceOf(Font font);

  std::unique_ptr<Face> faces_[static_cast<int>(Font::fallback) + 1];
};

}  // namespace wk
