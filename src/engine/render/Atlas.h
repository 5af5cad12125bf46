#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace wk {

// Where one size of a sprite can be drawn from.
struct AtlasImage {
  const Texture* texture = nullptr;
  Rect bounds;  // The painted part of the sprite's box, in art pixels.
  Rect uv;
  bool hollow = false;  // A nine-slice picture whose middle is clear, and so need not be drawn.
  int lastFrame = 0;
};

// Packs sprites into shared pages when they are first drawn, each at the size nearest to that on the screen. So
// whatever is seen together shares a page, and with it a draw call, and what is never seen takes no memory.
class Atlas {
 public:
  // Like the sprites themselves, there is one for the whole run.
  static Atlas& Shared();

  // `scale` is screen pixels to an art pixel. Null when there is nothing to draw.
  const AtlasImage* Image(Sprite sprite, float scale);

  // Room on a page for pixels of the caller's own, which is theirs until Generation() changes.
  struct Place {
    Texture* texture;
    PixelArea area;
  };
  Place Reserve(int width, int height);
  int Generation() const { return clearedFrame_; }

  // Every page is white at this point, so plain colour can join any batch of sprites.
  static Vec2 WhiteUv();
  bool IsPage(const Texture* texture) const;
  const Texture& FirstPage();

  // Forgets what is no longer drawn, which makes earlier draw lists invalid.
  void BeginFrame();

 private:
  struct Page;

  // A picture too large to share a page.
  struct Loner {
    std::unique_ptr<Texture> texture;
    AtlasImage* image;
  };

  Atlas();
  ~Atlas();

  void Load(SpriteEntry& entry, int level);
  Place PlaceFor(AtlasImage& image, int width, int height);

  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<AtlasImage*> packed_;
  std::vector<Loner> loners_;
  int frame_ = 0;
  int clearedFrame_ = 0;
  // How many pages the frame after the last clearing filled.
  std::size_t pagesNeeded_ = 1;
};

}  // namespace wk
