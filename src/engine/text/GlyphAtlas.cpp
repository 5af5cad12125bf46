#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Fonts.h"

namespace wk {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 4;
constexpr int kOutlineStepsPerPixel = 4;

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::Find(Font font, char32_t code, int pixelSize, float outline) {
  const std::uint64_t steps = RoundToInt(outline * kOutlineStepsPerPixel);
  const std::uint64_t key = steps << 48 | std::uint64_t(pixelSize) << 32 | std::uint64_t(font) << 24 | code;
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;

  GlyphBitmap bitmap = Fonts::Shared().Rasterise(font, code, pixelSize);
  if (bitmap.coverage.empty()) return pictures_[key];
  if (steps > 0) bitmap = bitmap.Grown(static_cast<float>(steps) / kOutlineStepsPerPixel);
  return pictures_[key] = Pack(bitmap);
}

void GlyphAtlas::Trim() {
  if (pages_.size() <= kMostPages) return;
  pictures_.clear();
  pages_.clear();
}

GlyphAtlas::Picture GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  // A clear pixel all round keeps the edges smooth when the glyph is scaled.
  PixelArea area{0, 0, bitmap.width + 2, bitmap.height + 2};
  if (row_.width + area.width > kPageSize) row_ = {.y = row_.y + row_.height};
  if (pages_.empty() || row_.y + area.height > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
    row_ = {};
  }
  area.x = row_.width;
  area.y = row_.y;
  row_.width += area.width;
  row_.height = std::max(row_.height, area.height);

  Texture& page = *pages_.back();
  page.UpdateCoverage({area.x + 1, area.y + 1, bitmap.width, bitmap.height}, bitmap.coverage);
  const Vec2 corner{bitmap.left - 1, bitmap.top + 1 - area.height};
  return {&page, {corner, corner + Vec2(area.width, area.height)}, page.Uv(area)};
}

}  // namespace wk
