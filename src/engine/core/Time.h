#pragma once

#include <cstdint>
#include <functional>

namespace wk {

// The frame clock, which World::Step advances, and the wall clock. Both are handed in, so that a run can be repeated.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  // How fast game time runs; 0 in a pause. A change counts from the next frame.
  static inline float scale = 1;

  // This frame's length in scaled and in real seconds.
  static float Delta() { return delta_; }
  static float RealDelta() { return realDelta_; }
  // Seconds since the world began.
  static double Now() { return now_; }
  static double RealNow() { return realNow_; }
  static std::uint64_t Frame() { return frame_; }

  // Seconds since 1970, UTC.
  static double Wall();
  // An empty function means the system's clock.
  static void SetWallClock(std::function<double()> clock);

 private:
  friend class World;

  static void Reset();
  static void Advance(double realSeconds);

  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline double now_ = 0;
  static inline double realNow_ = 0;
  static inline std::uint64_t frame_ = 0;
};

}  // namespace wk
