/*
 * Two small helpers: one spins a picture by scaling its width, the other logs a distance.
 */
#include "battle/units/SceneAids.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace wk {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

void Rotate::Update() {
  angle += kDegreesPerSecond * Time::Delta();
  // Width is derived from height each frame, so it can pass through zero and turn negative without
  // losing its size.
  Owner().localScale.x = Owner().localScale.y * DirectionOf(angle).x;
}

void CountDistance::GetDistance() const { Log::Info("{}", Distance(obj1->Position(), obj2->Position())); }

}  // namespace wk
