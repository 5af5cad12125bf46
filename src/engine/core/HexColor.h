#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace wk {

// From "rrggbb" or "rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view digits);
// As 0xrrggbbaa.
std::uint32_t RgbaOf(Color color);

}  // namespace wk
