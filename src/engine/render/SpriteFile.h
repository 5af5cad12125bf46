#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"

namespace wk {

// One size of a picture: premultiplied RGBA, trimmed, inside a one-pixel frame that repeats its edge so that filtering
// never reaches a neighbour in the atlas.
struct PictureLevel {
  Rect bounds;                // What the pixels inside the frame cover, in art pixels.
  int width = 0, height = 0;  // With the frame; 0 when nothing is painted.
  std::uint32_t offset = 0, length = 0;

  bool operator==(const PictureLevel&) const = default;
};

// A picture at a few sizes, each half of the one before.
struct Picture {
  static constexpr int kLevels = 4;

  Rect bounds;
  SliceBorders borders;
  float density = 1;  // Pixels of the first level to an art pixel.
  std::array<PictureLevel, kLevels> levels;

  bool operator==(const Picture&) const = default;
};

// What the bake makes of one SVG. The measures come first in the file and can be read without the pixels.
struct SpriteFile {
  struct Part {
    std::string name;
    int parent = -1;
    Vec2 pivot{0, 0};
    float alpha = 1;
    Blend blend = Blend::normal;
    Picture picture;
  };

  // Joins a rig's name and a part's into the part's sprite name.
  static constexpr char kPartSeparator = '#';

  static std::string AssetName(std::string_view spriteName);

  // Writing: pack every level's pixels, then encode.
  void PackPixels(PictureLevel& level, std::span<const std::uint8_t> rgba);
  std::string Encode();

  // Reading, from the running Assets. Both throw std::runtime_error on a damaged file.
  static SpriteFile ReadMeasures(const std::string& assetName);
  static std::vector<std::uint8_t> ReadPixels(const std::string& assetName, const PictureLevel& level);

  Picture whole;
  std::string clipSet;  // Empty unless it is a rig.
  std::vector<Part> parts;
  std::string packedPixels;
};

}  // namespace wk
