/*
 * Turns amounts and counts of seconds into short texts, and keeps no state. Both number formatters
 * try Abbreviated first and fall back to a plain floored number when it has no letter to give.
 */
#include "frame/CustomUtilies.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"

namespace wk::CustomUtilies {
namespace {

// With 10 steps 1.96 becomes 1.9. Negative values go down too, away from zero: -1.25 becomes -1.3.
float FloorTo(float value, float steps) { return std::floor(value * steps) / steps; }

std::optional<std::string> Abbreviated(float value, float steps) {
  static constexpr std::pair<float, char> kAbbreviations[] = {{1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};
  // The largest comes first, so 2500000 stops at M and never reaches K. The absolute value lets
  // negative amounts be shortened as well.
  for (const auto& [number, letter] : kAbbreviations) {
    if (std::abs(value) >= number) return FloatText(FloorTo(value / number, steps)) + letter;
  }
  return std::nullopt;
}

// Days, hours, minutes and seconds.
std::array<int, 4> SplitTime(int seconds) {
  return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace

std::string FormatNumText(float value, bool tenths) {
  const float steps = tenths ? 10 : 100;
  const float plain = FloorTo(value, steps);
  // With tenths 9.87 gives 9.8 and 12.75 gives 12; without them 12.75 stays whole.
  return Abbreviated(value, steps).value_or(FloatText(tenths && plain >= 10 ? std::floor(plain) : plain));
}

std::string FormatNumText_bigTenths(float value) {
  return Abbreviated(value, 10).value_or(FloatText(std::floor(value)));
}

// Minutes do not roll over into hours: 3700 reads "61:40".
std::string ClockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string TimeSpanText(int seconds) {
  const auto [days, hours, minutes, rest] = SplitTime(seconds);
  return fmt::format("{}{:02}:{:02}:{:02}", days > 0 ? fmt::format("{}.", days) : "", hours, minutes, rest);
}

std::string DurationText(int seconds, const std::array<std::string, 4>& units) {
  const std::array<int, 4> counts = SplitTime(seconds);
  std::string text;
  for (std::size_t part = 0; part < counts.size(); ++part) {
    // Zero seconds leave no part to write, so the text is empty.
    if (counts[part] > 0) text += fmt::format("{}{}{}", part > 0 ? " " : "", counts[part], units[part]);
  }
  return text;
}

void CopyToClipboard(const std::string& text) { Platform::Get().SetClipboard(text); }

}  // namespace wk::CustomUtilies
