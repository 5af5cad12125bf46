#pragma once

#include <limits>
#include <string>

namespace wk {

// What a campaign or a survey is to measure.
struct Plan {
  // Missions, counted from 1.
  int first = 1;
  int last = std::numeric_limits<int>::max();
  int difficulty = 0;
  bool idle = false;
  std::string onlyKind;  // a tower's id; see BotStyle
  bool bare = false;     // no research, and no buildings but those that objectives need
  bool margin = false;
};

}  // namespace wk
