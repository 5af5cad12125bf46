/*
 * Converts between hex digits and float colours, with red in the highest byte.
 */
#include "engine/core/HexColor.h"

#include <charconv>

namespace wk {

std::optional<Color> ParseHexColor(std::string_view digits) {
  std::uint32_t bits = 0;
  const char *begin = digits.data(), *end = begin + digits.size();
  // Parsing stops at the first character that is no hex digit, so "12x456" ends early and is
  // refused.
  if (std::from_chars(begin, end, bits, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(bits);
  // For "ff000080" the colour is 0xff0000 and alpha is 128 / 255, about 0.5.
  if (digits.size() == 8) return Color::Hex(bits >> 8, (bits & 0xff) / 255.f);
  return std::nullopt;
}

std::uint32_t RgbaOf(Color color) {
  std::uint32_t bits = 0;
  for (const float channel : {color.r, color.g, color.b, color.a})
    bits = bits << 8 | RoundToInt(Clamp01(channel) * 255);
  return bits;
}

}  // namespace wk
