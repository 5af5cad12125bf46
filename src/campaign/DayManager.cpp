/*
 * Formats what is left of the daily quest timer, less whole days, for the labels that count down.
 */
#include "campaign/DayManager.h"

#include <fmt/format.h>

#include "frame/CustomUtilies.h"
#include "state/TimerManager.h"

namespace wk {
namespace {

// Whole days are not shown.
int SecondsLeft() { return TimerManager::instance->SecondsLeft(TimerManager::kDailyQuest) % (24 * 60 * 60); }

}  // namespace

std::string DayManager::CountdownText() const { return CustomUtilies::TimeSpanText(SecondsLeft()); }

std::string DayManager::TimeToNewDay() const {
  // 3725 seconds make 62 minutes, shown as 1h 2m.
  const int minutes = SecondsLeft() / 60;
  return fmt::format("{}h {}m", minutes / 60, minutes % 60);
}

}  // namespace wk
