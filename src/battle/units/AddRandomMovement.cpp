/*
 * Takes the part's starting position as the centre of its wobble, then moves it each update unless
 * the enemy is dead or no time has passed.
 */
#include "battle/units/AddRandomMovement.h"

#include "battle/units/Enemy.h"
#include "engine/core/Time.h"

namespace wk {

void AddRandomMovement::Start() {
  me = Owner().GetInParents<Enemy>();
  offset = Owner().localPosition;
  wobble_ = Wobble(offset, radius, speedRand);
}

void AddRandomMovement::Update() {
  if (!me->dead && Time::Delta() > 0) Owner().localPosition = wobble_.Step(Owner().localPosition, Time::Delta());
}

}  // namespace wk
