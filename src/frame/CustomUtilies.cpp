#include "frame/CustomUtilies.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace wk::CustomUtilies {
namespace {

float FloorTo(float value, float steps) { return std::floor(value * steps) / steps; }

std::optional<std::string> Abbreviated(float value, float steps) {
  static constexpr std::pair<float, char> kAbbreviations[] = {{1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};
  for (const auto& [number, letter] : kAbbreviations) {
    if (std::abs(value) >= number) return FloatText(FloorTo(value / number, steps)) + letter;
  }
  return std::nullopt;
}

}  // namespace

std::string FormatNumText(float value, bool tenths) {
  const float steps = tenths ? 10 : 100;
  const float plain = FloorTo(value, steps);
  return Abbreviated(value, steps).value_or(FloatText(tenths && plain >= 10 ? std::floor(plain) : plain));
}

std::string FormatNumText_bigTenths(float value) {
  return Abbreviated(value, 10).value_or(FloatText(std::floor(value)));
}

std::string ClockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

void CopyToClipboard(const std::string& text) { Platform::Get().SetClipboard(text); }

}  // namespace wk::CustomUtilies
