/*
 * Sizes a range's ellipse and moves its dashes in real time; a radius of 2 gives half-axes of 5
 * and 2.5.
 */
#include "battle/units/ElipsRadius.h"

#include "engine/core/Time.h"
#include "engine/render/ShapeRenderer.h"

namespace wk {
namespace {

constexpr float kDashSpeed = 0.3f;

}  // namespace

void ElipsRadius::SetRadius(float radius) {
  radius_ = radius;
  shape->SetEllipse(kUnitRange * radius);
}

void ElipsRadius::Update() {
  if (shape->border) shape->border->dashOffset += kDashSpeed * Time::RealDelta();
}

}  // namespace wk
