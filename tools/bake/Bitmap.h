#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace wk {

// Premultiplied RGBA pixels, top row first.
struct Bitmap {
  Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

  std::uint8_t* At(int x, int y) { return &pixels[(std::size_t{1} * y * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t{1} * y * width + x) * 4]; }

  Bitmap Halved() const;
  // The painted pixels and, where there is room, one clear pixel around them for a soft edge. Empty if there are none.
  PixelArea PaintedArea() const;
  // That area inside a one-pixel frame that repeats its edge.
  Bitmap Framed(PixelArea area) const;

  int width, height;
  std::vector<std::uint8_t> pixels;
};

}  // namespace wk
