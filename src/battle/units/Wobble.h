#pragma once

#include "engine/core/Math.h"

namespace wk {

// An aimless drift around a rest position, leg by leg.
class Wobble {
 public:
  Wobble() = default;
  // `speeds` are the least and the greatest.
  Wobble(Vec2 rest, float radius, Vec2 speeds) : rest_(rest), target_(rest), radius_(radius), speeds_(speeds) {}

  // Where something at `position` is after that time.
  Vec2 Step(Vec2 position, float seconds);

 private:
  Vec2 rest_{0, 0};
  Vec2 target_{0, 0};
  float radius_ = 0;
  Vec2 speeds_{0, 0};
  float speed_ = 0;
};

}  // namespace wk
