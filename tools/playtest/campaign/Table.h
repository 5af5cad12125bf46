#pragma once

#include <optional>
#include <ostream>

#include "playtest/campaign/Battles.h"

namespace wk {

// Prints a row a mission as it is played, and then the totals.
class Table {
 public:
  struct Row {
    const MissionSetting* mission;
    int attempts = 0;
    Outcome last;
    std::optional<float> margin;
    std::optional<double> day;  // from 1
  };

  Table(std::ostream& output, int missionCount);

  void Add(const Row& row);
  // Ends with "won N of M"; true when all were won.
  bool Finish();

 private:
  std::ostream& output_;
  int missionCount_;
  int won_ = 0;
  std::map<std::string, int> towers_;
};

}  // namespace wk
