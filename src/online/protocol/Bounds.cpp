/*
 * Brings numbers from answers and stored accounts into the range that the game can use, logging
 * each one it changes; the rules for levels, energy and the campaign all end in the same clamp.
 */
#include "online/protocol/Bounds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

template <class Number>
Number BringIntoRange(std::string_view what, Number value, Number least, Number most) {
  // std::clamp is undefined when its upper end is below its lower one. The max makes such a range
  // a single value: from 0 to -1 gives 0.
  const Number bounded = std::clamp(value, least, std::max(least, most));
  if (bounded != value)
    Log::Error("{} is {}, and is taken as {}: it must be from {} to {}", what, value, bounded, least, most);
  return bounded;
}

}  // namespace

int Bounded(std::string_view what, int value, int least, int most) { return BringIntoRange(what, value, least, most); }

std::int64_t Bounded(std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most) {
  return BringIntoRange(what, value, least, most);
}

std::optional<int> LevelInWork(std::string_view what, int level, int reached, int top) {
  if (reached >= top) {
    Log::Error("{} is {}, and the work is dropped: level {} is the top", what, level, reached);
    return std::nullopt;
  }
  // Both ends are the same, so with level 3 reached the result is 4 whatever was stored.
  return Bounded(what, level, reached + 1, reached + 1);
}

int EnergyCap(std::string_view what, int cap, const Settings& content) {
  return Bounded(what, cap, content.newAccount.energyCap);
}

int MissionsWonInARow(const std::map<int, int>& difficultiesWon, const Settings& content) {
  const int missions = static_cast<int>(content.missions.size());
  // A gap ends the run: {0: 2, 1: 1, 3: 1} gives 2, although mission 3 was won.
  int run = 0;
  while (run < missions && difficultiesWon.contains(run) && difficultiesWon.at(run) >= 1) ++run;
  return run;
}

int CampaignLevel(std::string_view what, int level, const std::map<int, int>& difficultiesWon,
                  const Settings& content) {
  return Bounded(what, level, MissionsWonInARow(difficultiesWon, content), static_cast<int>(content.missions.size()));
}

void LogLeftOut(std::string_view kind, std::int64_t id) {
  Log::Error("The {} {} is left out, as the game has no such {}", kind, id, kind);
}

}  // namespace wk
