/*
 * Converts moments between the protocol's ticks, its date text and DateTime, refusing what is no
 * date with a RecordError.
 */
#include "online/protocol/DateTime.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/records/Shape.h"

namespace wk {

using namespace std::chrono;

DateTime DateTimeOfTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kLatestTicks) {
    throw RecordError(fmt::format("{} ticks are not a date", ticks));
  }
  return kNever + Ticks(ticks);
}

std::string DateTimeText(DateTime moment) {
  // floor rounds down even before 1970, where the count is negative; a plain cast would round
  // towards zero and give the next day.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(floor<seconds>(moment - midnight));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime ParseDateTime(std::string_view text) {
  unsigned yearNumber = 0, monthNumber = 0, dayNumber = 0, hour = 0, minute = 0, second = 0;
  int length = 0;
  // The separator is matched but not counted, so a full match gives 6. `length` is set only if all
  // six numbers were read.
  const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%*1[T ]%2u:%2u:%2u%n", &yearNumber,
                                 &monthNumber, &dayNumber, &hour, &minute, &second, &length);
  const year_month_day date{year(static_cast<int>(yearNumber)), month(monthNumber), day(dayNumber)};
  const bool endsWell = text.find_first_not_of(".0123456789Z", length) == std::string_view::npos;
  // `date.ok()` refuses days such as 30 February.
  if (fields != 6 || !endsWell || !date.ok() || date.year() < year(1) || hour > 23 || minute > 59 || second > 59) {
    throw RecordError(fmt::format("'{:.40}' is not a date and time", text));
  }
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace wk
