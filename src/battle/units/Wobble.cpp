#include "battle/units/Wobble.h"

#include "engine/core/Random.h"

namespace wk {

// Shots home in on the wobbling body, so its drift belongs to the rules' stream of chance.
Vec2 Wobble::Step(Vec2 position, float seconds) {
  if (speed_ == 0 || SamePosition(position, target_)) {
    target_ = rest_ + Random::Rules().InsideUnitCircle() * radius_;
    speed_ = Random::Range(speeds_.x, speeds_.y);
  }
  return MoveTowards(position, target_, speed_ * seconds);
}

}  // namespace wk
