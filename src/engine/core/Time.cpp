/*
 * Moves a game clock and a real clock forward once per frame and reads the wall clock from a
 * replaceable function.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace wk {
namespace {

// After a longer hitch the game slows down instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

std::function<double()> wallClock;

}  // namespace

double Time::Wall() {
  if (wallClock) return wallClock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetWallClock(std::function<double()> clock) { wallClock = std::move(clock); }

void Time::Reset() {
  scale = 1;
  delta_ = realDelta_ = 0;
  now_ = realNow_ = 0;
  frame_ = 0;
}

void Time::Advance(double realSeconds) {
  // A frame of 0.25 s at scale 2 adds 0.2 s to the game clock and 0.25 s to the real one.
  const double scaled = std::min(realSeconds, kLongestFrame) * scale;
  delta_ = static_cast<float>(scaled);
  realDelta_ = static_cast<float>(realSeconds);
  now_ += scaled;
  realNow_ += realSeconds;
  ++frame_;
}

}  // namespace wk
