#pragma once

#include <chrono>

namespace wk {

// Spans of time that the client and the backend both count.
inline constexpr std::chrono::seconds kEnergyPointPeriod{1200};
inline constexpr std::chrono::hours kDayQuestPeriod{24};
inline constexpr std::chrono::hours kWeekQuestPeriod{168};
inline constexpr std::chrono::hours kMonthQuestPeriod{720};

// The last day of the daily-reward cycle, counted from 0.
inline constexpr int kDailyRewardChestDay = 5;

}  // namespace wk
