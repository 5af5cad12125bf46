#pragma once

#include <array>
#include <string>

// Short forms of amounts ("1.9K"), always rounded down, times, and the clipboard.
namespace wk::CustomUtilies {

// Hundredths, or with `tenths` one decimal, which plain numbers from 10 up lose.
std::string FormatNumText(float value, bool tenths);
// Whole numbers, and one decimal before a letter.
std::string FormatNumText_bigTenths(float value);

// Minutes and seconds: 95 reads "01:35".
std::string ClockText(int seconds);
// "02:05:09", and from a day on "1.00:00:01".
std::string TimeSpanText(int seconds);
// "1d 2h", " 1h 30m": each part that is not 0, all but the days after a blank. The units run from days to seconds.
std::string DurationText(int seconds, const std::array<std::string, 4>& units);

void CopyToClipboard(const std::string& text);

}  // namespace wk::CustomUtilies
