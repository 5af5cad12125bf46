/*
 * Moves and sizes the battle camera from touches, the wheel and scripted calls, and fits its view
 * into the bounds around center. Zoom and Pan both end in MoveTo, whose clamp depends on aspect_
 * and the camera's current size, so a size has to be set before a position is fitted. Update first
 * adapts to a changed window shape, even after the battle, and then handles input, which stops
 * once the battle is over.
 */
#include "battle/flow/CameraScroller.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "battle/flow/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace wk {
namespace {

constexpr float kDragShare = 0.3f;
constexpr float kDefaultStartZoom = 0.7f;
// A notch of the wheel counts as a pinch of this many pixels.
constexpr float kWheelNotch = 60;

}  // namespace

float CameraScroller::EaseInSine(float start, float end, float t) {
  return end - (end - start) * std::cos(t * kPi / 2);
}

void CameraScroller::Awake() { instance = this; }

void CameraScroller::Start() {
  authoredLimits_ = fovMinMax;
  FitZoomLimits();
  Zoom(startCamSize != 0 ? startCamSize : Lerp(fovMinMax.x, fovMinMax.y, kDefaultStartZoom));
}

// No zoom may show more than the bounds hold.
void CameraScroller::FitZoomLimits() {
  aspect_ = cam->Aspect();
  // An orthographic size is half the view's height, and aspect_ times it is half the width. With
  // maxDistance (16, 9) and aspect 2 the widest is min(9, 8) = 8.
  const float widest = std::min(maxDistance.y, maxDistance.x / aspect_);
  fovMinMax = {std::min(authoredLimits_.x, widest), std::min(authoredLimits_.y, widest)};
}

// What the player was looking at stays in view as far as the bounds allow, and comes back with the window's old shape.
void CameraScroller::FollowResize() {
  // Must run before FitZoomLimits, as View() still uses the old aspect_. A view unchanged since
  // the last resize is not a new choice, so the earlier one stands through a whole run of resizes.
  if (View() != resizedView_) chosenView_ = View();
  FitZoomLimits();
  cam->Owner().SetPosition(chosenView_.Centre());
  Zoom(std::max(chosenView_.Size().y, chosenView_.Size().x / aspect_) / 2);
  resizedView_ = View();
}

Rect CameraScroller::View() const {
  return Rect::Around(cam->Owner().Position(), Vec2(aspect_, 1) * cam->orthographicSize);
}

void CameraScroller::SetBaseZoom(float baseZoom) { Zoom(Lerp(fovMinMax.y, fovMinMax.x, baseZoom)); }

void CameraScroller::Update() {
  if (cam->Aspect() != aspect_) FollowResize();
  if (GameManager::instance->IsOver()) return;

  const Input& input = Input::Get();
  const float mouseWheel = input.Wheel();
  if (mouseWheel != 0 && canZoom && !Ui::Get().IsPointerOver()) {
    Zoom(cam->orthographicSize - mouseWheel * kWheelNotch * zoomSpeed);
  }

  const std::vector<Touch>& touches = input.Touches();
  if (touches.empty()) return;
  const bool overInterface = Ui::Get().IsOver(touches[0].position);
  // Remembered for the whole touch: one that began on the interface moves nothing even after it
  // slides off.
  if (touches[0].phase == TouchPhase::began) beganOnInterface_ = overInterface;
  if (beganOnInterface_ || overInterface) return;
  if (touches.size() > 1 && canZoom) {
    Pinch(touches[0], touches[1]);
  } else if (canScroll && touches[0].phase == TouchPhase::moved) {
    Drag(touches[0]);
  }
}

void CameraScroller::Pinch(const Touch& first, const Touch& second) {
  if (second.phase == TouchPhase::began) return;
  const float prewZoomDist = Distance(first.position - first.delta, second.position - second.delta);
  const float curZoomDist = Distance(first.position, second.position);
  if (curZoomDist != prewZoomDist) Zoom(cam->orthographicSize - (curZoomDist - prewZoomDist) * zoomSpeed);
}

void CameraScroller::Drag(const Touch& touch) {
  Pan(-cam->WorldToScreen().Inverse().Vector(touch.delta) * (kDragShare * scrollSpeed));
}

Vec2 CameraScroller::Pan(Vec2 way) {
  const Vec2 prewCamPosition = cam->Owner().Position();
  MoveTo(prewCamPosition + way);
  // Measured after the clamp, so the layers stop with the camera: if 3 was asked and 1 was
  // possible, a layer with speed 0.5 shifts by 0.5.
  const Vec2 moved = cam->Owner().Position() - prewCamPosition;
  for (const ParallaxObject& layer : parallaxObjects) {
    layer.trans->SetPosition(layer.trans->Position() + Vec2(layer.speed * moved.x, 0));
  }
  return moved;
}

void CameraScroller::Frame(Vec2 centre, float size, const Rect& sight) {
  const float aspect = cam->Aspect();
  const Vec2 needed = sight.Size() / 2.f;
  size = std::min(std::max({size, needed.y, needed.x / aspect}), fovMinMax.y);
  const Vec2 half = Vec2(aspect, 1) * size;
  // The centres that show the whole sight lie between low and high. A sight from 0 to 10 with a
  // half of 8 gives 2 to 8, so a centre of 0 becomes 2. A half of 4 gives 6 to 4, an empty range.
  const Vec2 low = sight.max - half, high = sight.min + half;
  // Where the sight is larger than even the widest view, its middle.
  Vec2 fitted = sight.Centre();
  for (const int axis : {0, 1}) {
    if (low[axis] <= high[axis]) fitted[axis] = std::clamp(centre[axis], low[axis], high[axis]);
  }
  cam->orthographicSize = size;
  Pan(fitted - cam->Owner().Position());
}

void CameraScroller::Zoom(float targetZoom) {
  cam->orthographicSize = std::clamp(targetZoom, fovMinMax.x, fovMinMax.y);
  MoveTo(cam->Owner().Position());
}

void CameraScroller::MoveTo(Vec2 camPosition) {
  // How far the view's centre may stray from center: with maxDistance.x 16, aspect 2 and size 5,
  // that is 6 sideways. The floor of 0 keeps the clamp's limits in order when the view is larger
  // than the bounds.
  const Vec2 play = glm::max(maxDistance - Vec2(aspect_, 1) * cam->orthographicSize, 0.f);
  cam->Owner().SetPosition(glm::clamp(camPosition, center - play, center + play));
}

void CameraScroller::ZoomIn() { StartRoutine(ZoomInRoutine()); }

Routine CameraScroller::ZoomInRoutine() {
  constexpr float kPace = 1.5f;
  constexpr float kShortOfClosest = 2.5f;
  for (float progress = 0; progress < 1;) {
    progress += kPace * Time::Delta();
    cam->orthographicSize = EaseInSine(fovMinMax.y, fovMinMax.x + kShortOfClosest, progress);
    co_await NextFrame();
  }
  LockCamera(false);
}

}  // namespace wk
