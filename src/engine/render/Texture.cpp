/*
 * Converts pixels to premultiplied RGBA and queues them as patches. Both converting methods end in
 * UpdatePremultiplied, which checks the area before anything is queued.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace wk {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() {
  // Only notes the name, since the renderer does the freeing; 0 means there is no device texture.
  if (deviceName_) Abandoned().push_back(deviceName_);
}

void Texture::Update(PixelArea area, std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> pixels(rgba.begin(), rgba.end());
  for (std::size_t pixel = 0; pixel + 3 < pixels.size(); pixel += 4) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (std::size_t at = pixel; at < pixel + 3; ++at) pixels[at] = (pixels[at] * pixels[pixel + 3] + 127) / 255;
  }
  UpdatePremultiplied(area, std::move(pixels));
}

void Texture::UpdateCoverage(PixelArea area, std::span<const std::uint8_t> coverage) {
  std::vector<std::uint8_t> pixels(coverage.size() * 4);
  // Coverage repeated in all four channels is premultiplied white.
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = coverage[at / 4];
  UpdatePremultiplied(area, std::move(pixels));
}

void Texture::UpdatePremultiplied(PixelArea area, std::vector<std::uint8_t> rgba) {
  const bool inside = area.x >= 0 && area.y >= 0 && area.x + area.width <= width_ && area.y + area.height <= height_;
  if (!inside || std::ssize(rgba) != std::ptrdiff_t{4} * area.width * area.height) {
    throw std::invalid_argument("The pixels do not fit the texture's area");
  }
  if (!rgba.empty()) pending_.push_back({area, std::move(rgba)});
}

Rect Texture::Uv(PixelArea area) const {
  const Vec2 size(width_, height_);
  // The lower edge has the larger v, as rows count from the top: the top half of a texture runs
  // from v 0.5 at min to 0 at max.
  return {Vec2(area.x, area.y + area.height) / size, Vec2(area.x + area.width, area.y) / size};
}

std::vector<unsigned>& Texture::Abandoned() {
  // Never destroyed, because textures with static lifetimes report here while the program exits.
  static auto* names = new std::vector<unsigned>;
  return *names;
}

}  // namespace wk
