#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

// A block of a texture's pixels; rows count from the top, as in image files.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels to draw from, transparent at first. It needs no graphics device: changes wait here until the renderer first
// draws with it. It must outlive the draw lists that name it.
class Texture {
 public:
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Each takes the area's rows, top first and tightly packed.
  // Red, green, blue and straight alpha bytes.
  void Update(PixelArea area, std::span<const std::uint8_t> rgba);
  // One byte of coverage a pixel, which is drawn as white: for glyphs.
  void UpdateCoverage(PixelArea area, std::span<const std::uint8_t> coverage);
  void UpdatePremultiplied(PixelArea area, std::vector<std::uint8_t> rgba);

  // The coordinates that show `area` upright in DrawList::AddQuad: min is its lower left corner.
  Rect Uv(PixelArea area) const;

 private:
  friend class Renderer;

  struct Patch {
    PixelArea area;
    std::vector<std::uint8_t> pixels;
  };

  // The device's names of destroyed textures, which the renderer frees.
  static std::vector<unsigned>& Abandoned();

  int width_;
  int height_;
  mutable std::vector<Patch> pending_;
  mutable unsigned deviceName_ = 0;
};

}  // namespace wk
