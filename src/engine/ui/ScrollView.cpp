/*
 * Scrolls by changing the content's offset, driven by one of three things: a timed move in move_,
 * a held drag in dragged_, or a glide on velocity_. LateUpdate advances the move if there is one,
 * else glides unless a drag is held, and then places the thumb. ScrollTo serves pages, the wheel
 * and Show alike; it stops other motion and clamps its goal to Range().
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Time.h"

namespace wk {
namespace {

// Content shifts left as the view goes right, and up as it goes down. Both factors are their own
// inverse, so the same product converts either way.
constexpr Vec2 kOffsetPerPosition{-1, 1};
constexpr float kLongestPull = 160;  // how far past an end a drag can stretch
constexpr float kWheelStep = 140;
constexpr float kSettleSeconds = 0.25f;
// Rates of decay, per second.
constexpr float kFriction = 2.5f, kEdgeFriction = 30, kSpring = 14;

float SlowToEnd(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

Vec2 ScrollView::Position() const { return content->offset * kOffsetPerPosition; }
// Content smaller than the view gives 0, and so does a direction that is switched off.
Vec2 ScrollView::Range() const { return glm::max(content->Size() - OwnBox().Size(), 0.f) * Axes(); }
Vec2 ScrollView::Clamped(Vec2 position) const { return glm::clamp(position, {0, 0}, Range()); }

void ScrollView::SetPosition(Vec2 position) { content->offset = position * kOffsetPerPosition; }

void ScrollView::ScrollTo(Vec2 position, float seconds, Easing easing) {
  Stop();
  // Clamping reads the content's size, so the layout has to be current first.
  OwnBox().LayoutNow();
  if (seconds <= 0) return SetPosition(Clamped(position));
  move_ = {Position(), Clamped(position), seconds, easing ? easing : SlowToEnd};
}

void ScrollView::ScrollToPage(int page, float seconds, Easing easing) {
  ScrollTo(Axes() * (page * pageSize), seconds, easing);
}

void ScrollView::Show(Box& target, Vec2 align, float seconds) {
  OwnBox().LayoutNow();
  // Summed from the layout, because a window that is opening may still be scaled to nothing.
  Vec2 point = target.LocalRect().min + target.Size() * align;
  // The walk stops below this view's own object, which leaves the point in the view's coordinates,
  // like the goal.
  for (const Object* object = &target.Owner(); object && object != &Owner(); object = object->Parent()) {
    point += object->layoutPosition;
  }
  const Vec2 goal = OwnBox().LocalRect().min + OwnBox().Size() * align;
  ScrollTo(Position() + (goal - point) * kOffsetPerPosition, seconds);
}

void ScrollView::Stop() {
  move_.reset();
  velocity_ = {0, 0};
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
  if (Axes()[axis] > 0) return true;
  // A drag across its direction is left to an outer view, if there is one.
  return !Owner().Parent()->GetInParents<ScrollView>();
}

void ScrollView::OnDrag(const Touch& touch) {
  // The touch moves in screen pixels, so its step is turned into this object's units before it is
  // added to a position.
  const Vec2 step = Owner().Transform().Inverse().Vector(touch.delta) * kOffsetPerPosition * Axes();
  move_.reset();
  // The sum is kept unclamped, so a finger coming back from beyond an end retraces the same
  // stretch.
  dragged_ = dragged_.value_or(Position()) + step;
  if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, step / Time::RealDelta(), 0.4f);

  const Vec2 inside = Clamped(*dragged_), beyond = *dragged_ - inside;
  // The pull stiffens with distance: 320 past the end shows as 320 * 160 / 640 = 80, and 160 is
  // approached but not reached.
  SetPosition(inside + beyond * kLongestPull / (glm::abs(beyond) + 2 * kLongestPull));
}

void ScrollView::OnDragEnd(const Touch&) {
  constexpr float kFlickSeconds = 0.15f;
  dragged_.reset();
  if (pageSize <= 0) return;
  // A flick adds at most half a page. With pages of 400 and a speed of 800 it adds 0.3, so a drag
  // let go at page 1.3 settles on 2.
  const float flick = std::clamp(velocity_[MainAxis()] * kFlickSeconds / pageSize, -0.5f, 0.5f);
  ScrollToPage(RoundToInt(Page() + flick), kSettleSeconds);
}

void ScrollView::OnWheel(float notches) {
  const int axis = Range().y > 0 ? 1 : 0;
  // Counting from the running move's goal lets quick notches add up.
  Vec2 goal = move_ ? move_->to : Position();
  goal[axis] -= pageSize > 0 ? std::copysign(pageSize, notches) : notches * kWheelStep;
  ScrollTo(goal, kSettleSeconds);
}

void ScrollView::OnDisable() {
  dragged_.reset();
  Stop();
}

void ScrollView::LateUpdate() {
  // Without this, a drag cut short by the view becoming unusable would hold off the glide and
  // leave the content stretched.
  if (!Usable()) dragged_.reset();
  if (move_) {
    // The copy is needed because move_ may be reset before the end point is read.
    const Move move = *move_;
    const float done = Clamp01((move_->elapsed += Time::RealDelta()) / move.seconds);
    if (done == 1) move_.reset();
    SetPosition(done == 1 ? move.to : move.from + (move.to - move.from) * move.easing(done));
  } else if (!dragged_) {
    Glide(Time::RealDelta());
  }
  if (thumb) PlaceThumb();
}

void ScrollView::Glide(float seconds) {
  Vec2 position = Position() + velocity_ * seconds;
  const Vec2 inside = Clamped(position);
  for (const int axis : {0, 1}) {
    const float beyond = position[axis] - inside[axis];
    // Exponential decay keeps the slowing independent of the frame rate. Past an end the friction
    // is far stronger, so the spring soon wins.
    velocity_[axis] *= std::exp(-(beyond == 0 ? kFriction : kEdgeFriction) * seconds);
    if (std::abs(velocity_[axis]) < 10) velocity_[axis] = 0;
    position[axis] = inside[axis] + (std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-kSpring * seconds));
  }
  SetPosition(position);
}

void ScrollView::PlaceThumb() {
  const int axis = MainAxis();
  const float range = Range()[axis];
  // The thumb's parent is hidden, not the thumb itself; the return below also keeps a range of 0
  // from being divided by.
  thumb->Owner().Parent()->SetActive(range > 1);
  if (range <= 1) return;
  const float share = std::max(1 - range / content->Size()[axis], 0.1f);
  const float along = Clamp01(Position()[axis] / range);
  // A range of 600 in content of 1000 gives a share of 0.4; at position 300 the thumb spans 0.3 to
  // 0.7. Vertical anchors count from the bottom, hence the reversal.
  thumb->anchorMin[axis] = (axis == 0 ? along : 1 - along) * (1 - share);
  thumb->anchorMax[axis] = thumb->anchorMin[axis] + share;
}

}  // namespace wk
