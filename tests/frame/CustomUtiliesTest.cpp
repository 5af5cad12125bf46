/*
 * Formats a table of amounts in both modes of FormatNumText and with FormatNumText_bigTenths, and
 * compares the exact text.
 */
#include "frame/CustomUtilies.h"

#include <gtest/gtest.h>

namespace wk::CustomUtilies {
namespace {

TEST(CustomUtilies, AmountsAreShortenedAndRoundedDown) {
  // Digits are cut, not rounded: 1999 gives 1.9K rather than 2K. In the tenths mode 9.876 keeps a
  // decimal, while 12.375 loses it.
  const struct {
    float value;
    const char *tenths, *hundredths, *big;
  } cases[] = {
      {12.375f, "12", "12.37", "12"},     {9.876f, "9.8", "9.87", "9"},       {999.75f, "999", "999.75", "999"},
      {1999, "1.9K", "1.99K", "1.9K"},    {1005, "1K", "1K", "1K"},           {2.5e9f, "2.5B", "2.5B", "2.5B"},
      {-1500, "-1.5K", "-1.5K", "-1.5K"}, {1250000, "1.2M", "1.25M", "1.2M"}, {0, "0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumText(c.value, true), c.tenths);
    EXPECT_EQ(FormatNumText(c.value, false), c.hundredths);
    EXPECT_EQ(FormatNumText_bigTenths(c.value), c.big);
  }
}

}  // namespace
}  // namespace wk::CustomUtilies
