#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wk {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment on the backend's clock. It has no time zone; our own backend keeps UTC.
using DateTime = std::chrono::sys_time<Ticks>;

// The earliest date, which means "never".
inline constexpr DateTime kNever = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The protocol counts ticks from the earliest date. Throws RecordError outside the years 1 to 9999.
DateTime DateTimeOfTicks(std::int64_t ticks);
constexpr std::int64_t TicksOf(DateTime moment) { return (moment - kNever).count(); }
// The last tick of the year 9999.
inline constexpr std::int64_t kLatestTicks = TicksOf(std::chrono::sys_days(std::chrono::year(10000) / 1 / 1)) - 1;

// "2031-05-17T09:30:00".
std::string DateTimeText(DateTime moment);
// Reads that form, with "T" or a blank in the middle; a fraction of a second or a "Z" may follow. Throws RecordError.
DateTime ParseDateTime(std::string_view text);

}  // namespace wk
