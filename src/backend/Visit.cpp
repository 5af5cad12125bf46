/*
 * Turns down request values outside inclusive bounds by throwing a Refusal, and counts time in
 * whole periods since kNever.
 */
#include "backend/Visit.h"

#include <fmt/format.h>

namespace wk::backend {

int InRange(std::string_view field, int value, int least, int most) {
  if (value >= least && value <= most) return value;
  throw Refusal(kBadRequest, fmt::format("{} is {}, but must be from {} to {}", field, value, least, most));
}

const std::string& OfLength(std::string_view field, const std::string& text, int least, int most) {
  // size() counts bytes, so a letter that UTF-8 spells with two bytes counts as two.
  InRange(fmt::format("The length of {}", field), static_cast<int>(text.size()), least, most);
  return text;
}

// The earliest date was a Monday, so weeks begin on Mondays.
int PeriodNumber(DateTime now, std::chrono::hours length) { return static_cast<int>((now - kNever) / length); }
// With a length of 24 hours, number 2 starts 48 hours after kNever.
DateTime PeriodStart(int number, std::chrono::hours length) { return kNever + number * length; }

}  // namespace wk::backend
