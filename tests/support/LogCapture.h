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
  std::vector<std::string> TakeFaults() { return std::exchange(faults_, {}); }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> faults_;
  Log::Sink previous_;
};

}  // namespace wk
