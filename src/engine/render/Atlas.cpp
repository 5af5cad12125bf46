/*
 * Loads sprite pixels on first use and finds them a place, on a shared page or in a texture of
 * their own. Image picks a level and calls Load, which asks PlaceFor for room and fills in the
 * AtlasImage kept in the sprite's entry. BeginFrame undoes this: it empties all pages at once or
 * drops single large textures, and resets the images concerned so that the next Image call loads
 * them again.
 */
#include "engine/render/Atlas.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/SpriteEntry.h"

namespace wk {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
constexpr int kWhiteSide = 4;
constexpr int kLargestSharedArea = 700 * 700;
constexpr int kIdleFramesKept = 600;
// Filtering between four pixels shimmers when a picture shrinks much further than this.
constexpr float kMostShrinking = 1.75f;

// Each level halves the density. With density 4 and scale 1, 4 and 2 both exceed 1.75, so level 2
// is chosen if there is one; otherwise the last level is.
int LevelFor(const Picture& picture, float scale) {
  int level = 0;
  float density = picture.density;
  for (; level + 1 < Picture::kLevels && density > scale * kMostShrinking; ++level) density /= 2;
  return level;
}

bool IsHollow(const Picture& picture, const PictureLevel& level, std::span<const std::uint8_t> rgba) {
  const SliceBorders& borders = picture.borders;
  if (!borders.Any()) return false;
  const Rect middle = level.bounds.Intersection(
      {picture.bounds.min + Vec2(borders.left, borders.bottom), picture.bounds.max - Vec2(borders.right, borders.top)});
  // The level has a border of one pixel on each side, hence the 2 taken off here and the 1 added
  // below. Rows count downwards while y points up.
  const Vec2 density = Vec2(level.width - 2, level.height - 2) / level.bounds.Size();
  const auto column = [&](float x) { return 1 + RoundToInt((x - level.bounds.min.x) * density.x); };
  const auto row = [&](float y) { return 1 + RoundToInt((level.bounds.max.y - y) * density.y); };
  const int left = column(middle.min.x), right = column(middle.max.x), top = row(middle.max.y),
            bottom = row(middle.min.y);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (rgba[(y * level.width + x) * 4 + 3] != 0) return false;
    }
  }
  // A middle thinner than a pixel takes its colour from the borders.
  return left < right && top < bottom;
}

}  // namespace

// The packer keeps pointers into `nodes`, so a page must not move once made; the atlas holds pages
// by unique_ptr.
struct Atlas::Page {
  Page() {
    stbrp_init_target(&packer, kPageWidth, kPageHeight, nodes.data(), kPageWidth);
    // This must be the first reservation: WhiteUv counts on the square lying in the corner at 0,
    // 0, with its middle at pixel 2, 2.
    texture.UpdatePremultiplied(*Reserve(kWhiteSide, kWhiteSide),
                                std::vector<std::uint8_t>(kWhiteSide * kWhiteSide * 4, 255));
  }

  std::optional<PixelArea> Reserve(int width, int height) {
    stbrp_rect rect{.w = static_cast<stbrp_coord>(width), .h = static_cast<stbrp_coord>(height)};
    if (!stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
    return PixelArea{rect.x, rect.y, width, height};
  }

  Texture texture{kPageWidth, kPageHeight};
  stbrp_context packer;
  std::array<stbrp_node, kPageWidth> nodes;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

const AtlasImage* Atlas::Image(Sprite sprite, float scale) {
  SpriteEntry* entry = sprite.Resolve();
  if (!entry) return nullptr;
  const int level = LevelFor(entry->picture, scale);
  if (entry->picture.levels[level].width == 0) return nullptr;
  AtlasImage& image = entry->images[level];
  if (!image.texture) Load(*entry, level);
  // Comes after Load, which overwrites the whole image, lastFrame included.
  image.lastFrame = frame_;
  return &image;
}

Atlas::Place Atlas::Reserve(int width, int height) {
  // A piece as wide as the page has to fit beside the white square's rows, so 4092 is the greatest
  // height. Without this check, the loop below would add pages for ever.
  if (width > kPageWidth || height > kPageHeight - kWhiteSide)
    throw std::invalid_argument("That does not fit on a page");
  for (std::size_t index = 0;; ++index) {
    if (index == pages_.size()) pages_.push_back(std::make_unique<Page>());
    if (const std::optional<PixelArea> area = pages_[index]->Reserve(width, height))
      return {&pages_[index]->texture, *area};
  }
}

Vec2 Atlas::WhiteUv() { return Vec2(kWhiteSide / 2.f) / Vec2(kPageWidth, kPageHeight); }

bool Atlas::IsPage(const Texture* texture) const {
  return std::ranges::any_of(pages_, [&](const auto& page) { return &page->texture == texture; });
}

const Texture& Atlas::FirstPage() {
  if (pages_.empty()) pages_.push_back(std::make_unique<Page>());
  return pages_.front()->texture;
}

void Atlas::BeginFrame() {
  // True once after each clearing, when the frame that refilled the pages is over. If that frame
  // needed two pages, two become the limit, so a crowded scene is not cleared every frame.
  if (frame_++ == clearedFrame_) pagesNeeded_ = std::max<std::size_t>(1, pages_.size());

  // Spilling into another page means that leftovers of earlier scenes are in the way: start afresh.
  if (pages_.size() > pagesNeeded_) {
    // Resetting the images removes their pointers to the pages about to go, and makes Image load
    // them anew.
    for (AtlasImage* image : packed_) *image = {};
    packed_.clear();
    pages_.clear();
    clearedFrame_ = frame_;
  }

  std::erase_if(loners_, [&](const Loner& loner) {
    // The image no longer refers to this texture, so only the texture has to go.
    if (loner.image->texture != loner.texture.get()) return true;
    // A picture last drawn in frame 100 is kept through frame 699 and freed in frame 700.
    if (frame_ - loner.image->lastFrame < kIdleFramesKept) return false;
    *loner.image = {};
    return true;
  });
}

void Atlas::Load(SpriteEntry& entry, int level) {
  const PictureLevel& source = entry.picture.levels[level];
  std::vector<std::uint8_t> pixels = SpriteFile::ReadPixels(SpriteFile::AssetName(entry.name), source);
  AtlasImage& image = entry.images[level];

  // Has to look at the pixels before they are moved into the texture.
  const bool hollow = IsHollow(entry.picture, source, pixels);
  const auto [texture, area] = PlaceFor(image, source.width, source.height);
  texture->UpdatePremultiplied(area, std::move(pixels));
  image = {texture, source.bounds, texture->Uv({area.x + 1, area.y + 1, area.width - 2, area.height - 2}), hollow};
}

Atlas::Place Atlas::PlaceFor(AtlasImage& image, int width, int height) {
  // 1000 by 490 is exactly the limit and still shares a page; 1000 by 491, or a strip 2100 long,
  // gets its own texture.
  if (width * height > kLargestSharedArea || std::max(width, height) > kPageWidth) {
    return {loners_.emplace_back(std::make_unique<Texture>(width, height), &image).texture.get(),
            {0, 0, width, height}};
  }
  packed_.push_back(&image);
  return Reserve(width, height);
}

}  // namespace wk
