#include "battle/flow/SidePanelDodge.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/CameraScroller.h"
#include "battle/flow/UIManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Box.h"

namespace wk {
namespace {

// World units. A thing is moved once the panel touches it, and then far enough to show some of its range.
constexpr float kHalfWidth = 1;
constexpr float kClearance = 3;
constexpr float kLeastSpeed = 2;
constexpr float kPace = 10;

}  // namespace

float SidePanelDodge::Overlap(const Object& subject) const {
  const float past = subject.Position().x - Camera::main->ScreenToWorld(covered->ScreenRect().min).x;
  return past > -kHalfWidth ? past + kClearance : 0;
}

void SidePanelDodge::Update() {
  const UIManager& ui = *UIManager::instance;
  if (!ui.sidePanelOpen) {
    subject_ = nullptr;
    goal_ = 0;
  } else if (ui.marked != subject_) {
    subject_ = ui.marked;
    if (subject_) goal_ = std::max(goal_, shift_ + Overlap(*subject_));
  }
  if (shift_ == goal_) return;

  const float speed = std::max(std::abs(goal_ - shift_) * kPace, kLeastSpeed);
  const float step = MoveTowards(shift_, goal_, speed * Time::RealDelta()) - shift_;
  const float moved = CameraScroller::instance->Pan({step, 0}).x;
  shift_ += moved;
  // At the edge of the map this is as far as it goes.
  if (std::abs(moved - step) > 0.001f || std::abs(goal_ - shift_) < 0.001f)
    shift_ = goal_ = ui.sidePanelOpen ? shift_ : 0;
}

}  // namespace wk
