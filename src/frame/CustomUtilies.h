#pragma once

#include <string>

// Short forms of amounts ("1.9K"), always rounded down, times, and the clipboard.
namespace wk::CustomUtilies {

// Hundredths, or with `tenths` one decimal, which plain numbers from 10 up lose.
std::string FormatNumText(float value, bool tenths);
// Whole numbers, and one decimal before a letter.
std::string FormatNumText_bigTenths(float value);

// Minutes and seconds: 95 reads "01:35".
std::string ClockText(int seconds);

void CopyToClipboard(const std::string& text);

}  // namespace wk::CustomUtilies
