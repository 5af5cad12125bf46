#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/render/Atlas.h"
#include "engine/text/Fonts.h"

namespace wk {
namespace {

constexpr int kOutlineStepsPerPixel = 4;

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Find(Font font, char32_t code, int pixelSize, float outline) {
  const int generation = Atlas::Shared().Generation();
  if (std::exchange(generation_, generation) != generation) pictures_.clear();

  const std::uint64_t steps = RoundToInt(outline * kOutlineStepsPerPixel);
  const std::uint64_t key = steps << 48 | std::uint64_t(pixelSize) << 32 | std::uint64_t(font) << 24 | code;
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;

  GlyphBitmap bitmap = Fonts::Shared().Rasterise(font, code, pixelSize);
  if (bitmap.coverage.empty()) return pictures_[key];
  if (steps > 0) bitmap = bitmap.Grown(static_cast<float>(steps) / kOutlineStepsPerPixel);
  return pictures_[key] = Pack(bitmap);
}

GlyphAtlas::Picture GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  // A clear pixel all round keeps the edges smooth when the glyph is scaled.
  const auto [page, area] = Atlas::Shared().Reserve(bitmap.width + 2, bitmap.height + 2);
  page->UpdateCoverage({area.x + 1, area.y + 1, bitmap.width, bitmap.height}, bitmap.coverage);
  // The picture ends in the middle of that pixel. Any further out, filtering would blend in the neighbour on the page.
  const Vec2 corner{bitmap.left - 0.5f, bitmap.top - bitmap.height - 0.5f}, size(bitmap.width + 1, bitmap.height + 1);
  const Rect whole = page->Uv(area);
  const Rect uv = Rect::Around(whole.Centre(), whole.Size() * size / (size + 1.f) / 2.f);
  return {page, {corner, corner + size}, uv};
}

}  // namespace wk
