/*
 * Opens each font file on first use, once for measuring and once for drawing, and caches advances
 * and kernings by character. Measuring is done unhinted at one large size and divided by it, so
 * results scale to any text size. Drawing changes the size of its own copy, which leaves the
 * measuring one untouched. Rasterise cuts a glyph down to its ink and places it relative to the
 * pen, and Grown can then thicken it for an outline.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/text/RichText.h"

namespace wk {
namespace {

// FaceOf indexes this by the value of Font, so the order here must follow that of the enumerators.
constexpr const char* kFiles[] = {"fonts/body.ttf", "fonts/body-bold.ttf", "fonts/body-italic.ttf", "fonts/title.ttf",
                                  "fonts/fallback.ttf"};

// The library measures in whole pixels, so it is asked at a size where that loses nothing.
constexpr int kMeasuringSize = 500;

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// SDL reads from the string's own memory without copying it, so the string must outlive the font.
// The 1 makes the library close the stream along with the font.
OpenFont Open(const std::string& file, int hinting) {
  OpenFont font(TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize),
                TTF_CloseFont);
  if (!font) throw std::runtime_error(std::string("Cannot open a font: ") + TTF_GetError());
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

int WidthOf(TTF_Font* font, std::u32string_view text) {
  int width = 0;
  TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
  return width;
}

}  // namespace

GlyphBitmap GlyphBitmap::Grown(float radius) const {
  const int reach = static_cast<int>(std::ceil(radius));
  // With a radius of 1.5 the reach is 2, so a 10 by 12 glyph becomes 14 by 16, and its corner
  // moves 2 to the left and 2 up.
  GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
  grown.coverage.resize(grown.width * grown.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // A partly covered pixel has its edge that much further in, and so reaches that much less far.
      const int spare = RoundToInt((radius - std::hypot(dx, dy)) * 255);
      // With radius 2, the offset (2, 1) is 2.236 away and spare is -60: a full pixel gives 195
      // there, one of 100 gives 40. At -255 or below nothing could remain, so the offset is
      // skipped.
      for (int y = 0; y < height && spare > -255; ++y) {
        const std::uint8_t* from = &coverage[y * width];
        std::uint8_t* to = &grown.coverage[(y + reach + dy) * grown.width + reach + dx];
        for (int x = 0; x < width; ++x) {
          // The lower bound is what earlier offsets left, so the strongest coverage wins. Empty
          // source pixels are passed over, or a positive spare would paint them.
          if (from[x] > 0) to[x] = std::clamp<int>(from[x] + spare, to[x], 255);
        }
      }
    }
  }
  return grown;
}

struct Fonts::Face {
  // Must stay the first member: both fonts are opened from these bytes, and members are destroyed
  // in reverse order, so the fonts close before the bytes go.
  std::string file;
  OpenFont measuring = Open(file, TTF_HINTING_NONE);
  OpenFont drawing = Open(file, TTF_HINTING_LIGHT);
  int drawingSize = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

Fonts::Fonts() { TTF_Init(); }
// Defined here because destroying the faces needs the complete Face, which the header only
// declares.
Fonts::~Fonts() = default;

Fonts& Fonts::Shared() {
  static Fonts fonts;
  return fonts;
}

Fonts::Face& Fonts::FaceOf(Font font) {
  const int index = static_cast<int>(font);
  if (!faces_[index]) faces_[index] = std::make_unique<Face>(Assets::Get().Read(kFiles[index]));
  return *faces_[index];
}

std::optional<Font> Fonts::Provider(Font wanted, char32_t code) {
  for (const Font font : {wanted, Font::bold, Font::display, Font::fallback}) {
    if (TTF_GlyphIsProvided32(FaceOf(font).measuring.get(), code)) return font;
  }
  return {};
}

float Fonts::Advance(Font font, char32_t code) {
  Face& face = FaceOf(font);
  // A new entry starts at 0 and keeps that if the library gives no metrics.
  const auto [entry, isNew] = face.advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
  Face& face = FaceOf(font);
  const auto [entry, isNew] = face.kernings.try_emplace({left, right});
  if (isNew) {
    // Only the library's shaper reads modern kerning tables. A character that no font has kerns with nothing, and
    // takes up any overhang of the glyph before it.
    constexpr char32_t kNeutral = 0x10FFFD;
    const char32_t pair[] = {left, right, kNeutral, 0}, single[] = {left, kNeutral, 0};
    // If the pair measures 900 and the single 620, right took up 280 of 500, or 0.56. With an
    // advance of 0.6 the kerning is -0.04.
    const float added = WidthOf(face.measuring.get(), pair) - WidthOf(face.measuring.get(), single);
    entry->second = added / kMeasuringSize - Advance(font, right);
  }
  return entry->second;
}

GlyphBitmap Fonts::Rasterise(Font font, char32_t code, int pixelSize) {
  Face& face = FaceOf(font);
  TTF_Font* drawing = face.drawing.get();
  // The size is set only when it differs from the last one drawn.
  if (std::exchange(face.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(drawing, pixelSize);

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(drawing, code, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};
  const auto alphaAt = [&](int x, int y) -> std::uint8_t {
    // Blended glyphs have 32-bit pixels with alpha in the top byte. The pitch is in bytes, hence
    // the division by 4.
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
  };

  // The surface is a whole line high; only the ink is kept.
  SDL_Rect ink{};
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      // A union with an empty rectangle gives the other one, so the first covered pixel starts the
      // box. With none, the box stays empty and so does the coverage, which GlyphAtlas checks for.
      if (alphaAt(x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(drawing, code, &minX, nullptr, nullptr, &maxY, nullptr);
  // A glyph that starts left of the pen is drawn from the surface's edge, so a minX of -3 with ink
  // at column 0 gives left -3. The baseline lies an ascent below the surface's top, or maxY if
  // that is more: ascent 20 with ink from row 6 gives top 14.
  GlyphBitmap bitmap{ink.w, ink.h, ink.x + std::min(minX, 0), std::max(TTF_FontAscent(drawing), maxY) - ink.y};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) bitmap.coverage.push_back(alphaAt(ink.x + x, ink.y + y));
  }
  return bitmap;
}

}  // namespace wk
