/*
 * Prepares images for use as textures: it shrinks them, finds the part worth keeping and pads that
 * part against bleeding at its edges.
 */
#include "bake/Bitmap.h"

#include <stb/stb_image_resize.h>

#include <algorithm>

namespace wk {

Bitmap Bitmap::Halved() const {
  // Rounds up, so 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  stbir_resize_uint8_generic(pixels.data(), width, height, 0, half.pixels.data(), half.width, half.height, 0, 4, 3,
                             STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return half;
}

PixelArea Bitmap::PaintedArea() const {
  // The bounds start inside out, so an image with no paint leaves right below left and gives an
  // empty area.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[3] == 0) continue;
      // A lone pixel at x = 5 in a width of 10 gives left 4 and right 7, the right bound being
      // exclusive.
      left = std::min(left, std::max(0, x - 1));
      top = std::min(top, std::max(0, y - 1));
      right = std::max(right, std::min(width, x + 2));
      bottom = std::max(bottom, std::min(height, y + 2));
    }
  }
  return right > left ? PixelArea{left, top, right - left, bottom - top} : PixelArea{};
}

Bitmap Bitmap::Framed(PixelArea area) const {
  Bitmap framed(area.width + 2, area.height + 2);
  for (int y = 0; y < framed.height; ++y) {
    // The area must not be empty, or the upper limit would fall below the lower.
    const int sourceY = area.y + std::clamp(y - 1, 0, area.height - 1);
    for (int x = 0; x < framed.width; ++x) {
      std::copy_n(At(area.x + std::clamp(x - 1, 0, area.width - 1), sourceY), 4, framed.At(x, y));
    }
  }
  return framed;
}

}  // namespace wk
