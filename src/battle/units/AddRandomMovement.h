#pragma once

#include "battle/units/Wobble.h"
#include "engine/core/Component.h"

namespace wk {

class Enemy;

// Makes a part of an enemy drift around its rest position for as long as the enemy lives.
class AddRandomMovement : public Component {
 public:
  float radius = 0;
  Vec2 speedRand{0, 0};  // least and greatest
  Handle<Enemy> me;
  Vec2 offset{0, 0};

  void Start() override;
  void Update() override;

 private:
  Wobble wobble_;
};

}  // namespace wk
