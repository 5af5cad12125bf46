#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace wk {

// Keeps the log out of the test's output, and fails the test on any fault that it has not taken.
class LogCapture {
 public:
  LogCapture()
      : previous_(Log::SetSink([this](Log::Level level, std::string_view line) {
          lines_.emplace_back(line);
          levels_.push_back(level);
          if (level == Log::Level::fault) faults_.emplace_back(line);
        })) {}
  ~LogCapture() {
    Log::SetSink(previous_);
    for (const std::string& fault : faults_) ADD_FAILURE() << fault;
  }

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  // Whether a line of that level holds the text.
  bool Contains(std::string_view text, Log::Level level) const {
    for (std::size_t at = 0; at < lines_.size(); ++at) {
      if (levels_[at] == level && lines_[at].find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

 private:
  std::vector<std::string> lines_;
  std::vector<Log::Level> levels_;
  std::vector<std::string> faults_;
  Log::Sink previous_;
};

}  // namespace wk
