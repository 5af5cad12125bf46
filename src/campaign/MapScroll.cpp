/*
 * Moves the camera over the campaign map: drags pan it within limits, a quick tap on a chapter's
 * area opens that chapter, and zooms glide in and out. A short routine serves as the tap timer,
 * its handle counting as set only while it runs; the zoom's handle is used the same way. Scrolling
 * is off from the start of a zoom in until a zoom out has finished. A separate overlay follows the
 * camera so that interface art stays aligned with the map.
 */
#include "campaign/MapScroll.h"

#include <cmath>

#include "campaign/BorderDrawer.h"
#include "campaign/Chapter.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/triggers/Triggers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kTapSeconds = 0.1f;
constexpr float kZoomSpeed = 2;

// Unlike std::clamp it accepts crossed limits, which a view larger than the area gives.
float Within(float value, float low, float high) { return value < low ? low : std::min(value, high); }

}  // namespace

// Starts slowly and speeds up: halfway through, only about 0.29 of the way is covered.
float MapScroll::EaseInSine(float start, float end, float value) {
  return value >= 1 ? end : Lerp(start, end, 1 - std::cos(Clamp01(value) * kPi / 2));
}

void MapScroll::Init() {
  // Only the first call records the size, which ZoomOut later returns to; recording it again
  // during a zoom would lose it.
  if (!std::exchange(isInitialized_, true)) startZoom_ = cam->orthographicSize;
}

Vec2 MapScroll::FixedCameraPosition(Vec2 position, float camSize) {
  Init();
  // The view's half width and height are taken off the area, so its edges stay inside: a reach of
  // 20 with a half width of 8 lets the camera move 12 either way.
  const Vec2 leeway = maxDistance - Vec2{camSize * cam->Aspect(), camSize};
  return {Within(position.x, center.x - leeway.x, center.x + leeway.x),
          Within(position.y, center.y - leeway.y, center.y + leeway.y)};
}

void MapScroll::CenterCameraOnCurrentChapter() {
  const Chapter& reached = *MenuManager::instance->chapters.at(DataManager::instance->maxChapter);
  Owner().SetPosition(FixedCameraPosition(reached.centre->Position(), cam->orthographicSize));
}

void MapScroll::TouchInput() {
  const Touch* touch = Input::Get().FirstTouch();
  if (!touch) return;
  // Comes before the timer is restarted below, so it sees the previous touch's timer: a second
  // touch beginning within 0.1 seconds of the first counts as a tap.
  if (touch->phase == TouchPhase::began) CheckChapterZoomIn(touch->position);
  if (!canScroll) return;

  if (touch->phase == TouchPhase::began) {
    // Decided once as the touch begins, so a drag that started on a button does not pan after
    // sliding off it.
    interfaceHited_ = HitInterface();
    if (interfaceHited_) return;
    prewPosition_ = touch->position;
    StartCheckOpenChapterTimer();
  } else if (touch->phase == TouchPhase::moved && !interfaceHited_) {
    Pan(touch->position);
  } else if (touch->phase == TouchPhase::ended && !interfaceHited_) {
    CheckChapterZoomIn(touch->position);
  }
}

void MapScroll::Pan(Vec2 curPosition) {
  const Vec2 distance = scrollSpeed * (cam->ScreenToWorld(curPosition) - cam->ScreenToWorld(prewPosition_));
  // Moves against the finger, so the map seems to follow it.
  Owner().SetPosition(FixedCameraPosition(Owner().Position() - kFollowShare * distance, cam->orthographicSize));
  prewPosition_ = curPosition;
}

// What the interface took as the touch began counts: a button that it pressed has shrunk since, and a tap at its edge
// would otherwise reach the map beneath as well.
bool MapScroll::HitInterface() const {
  std::optional<Ui::Hit> top = Ui::Get().PressedHit();
  if (!top) {
    const std::vector<Ui::Hit> hits = Ui::Get().HitsAt(Input::Get().Pointer());
    if (!hits.empty()) top = hits.front();
  }
  // The map's own canvas does not count as interface, or its taps would be swallowed.
  return top && top->sortingOrder != kMapCanvasOrder;
}

void MapScroll::CheckChapterZoomIn(Vec2 tapPosition) {
  if (!canOpenChapterCoroutine_ || HitInterface()) return;
  const Trigger* area = Triggers::Get().At(cam->ScreenToWorld(tapPosition), BorderDrawer::kLayer);
  if (area) area->Owner().Require<BorderDrawer>().TryChapterIn();
}

void MapScroll::StartCheckOpenChapterTimer() {
  canOpenChapterCoroutine_.Stop();
  canOpenChapterCoroutine_ = StartRoutine(OpenChapterTimerCor());
}

Routine MapScroll::OpenChapterTimerCor() { co_await RealSeconds(kTapSeconds); }

// The interface takes taps again just before a zoom has ended, so a zoom that is under way gives place to the next.
void MapScroll::ZoomIn(const Object& targetTransform) {
  if (isZoomed && !zoom_) return;
  // Saved only when no zoom is running; otherwise a point halfway along the glide would become the
  // place to return to.
  if (!zoom_) chapterOutPosition_ = Owner().Position();
  zoom_.Stop();
  canScroll = false;
  // Reads the current chapter, which must therefore be set before the call.
  const float size = MenuManager::instance->chapters.at(DataManager::instance->curChapter)->ZoomValue();
  zoom_ = StartRoutine(ZoomCor(targetTransform.Position(), size, true));
}

void MapScroll::ZoomOut() {
  if (!isZoomed && !zoom_) return;
  zoom_.Stop();
  zoom_ = StartRoutine(ZoomCor(chapterOutPosition_, startZoom_, false));
}

Routine MapScroll::ZoomCor(Vec2 target, float targetSize, bool zoomingIn) {
  const Vec2 start = Owner().Position();
  const float startSize = cam->orthographicSize;
  // At speed 2 the glide takes half a second, starting from wherever the camera is, so an
  // interrupted zoom continues without a jump.
  for (float progress = 0; progress < 1; progress += kZoomSpeed * Time::Delta()) {
    Owner().SetPosition(Lerp(start, target, EaseInSine(0, 1, progress)));
    cam->orthographicSize = EaseInSine(startSize, targetSize, progress);
    co_await NextFrame();
  }
  // The last step rarely lands on exactly 1, so the end values are set outright.
  Owner().SetPosition(target);
  cam->orthographicSize = targetSize;
  isZoomed = zoomingIn;
  canScroll = !zoomingIn;
}

void MapOverlay::LateUpdate() {
  const float canvasScale = Owner().GetInParents<Canvas>()->Scale();
  const Affine toScreen = cam->WorldToScreen();
  // Screen pixels are measured from the centre and then turned into canvas units: an origin at x
  // 700 on a screen 1000 wide, with a canvas scale of 2, gives 100.
  Owner().localPosition = (toScreen.origin - Screen::Get().Size() / 2.f) / canvasScale;
  Owner().localScale = Vec2(toScreen.xAxis.x / kArtPixelsPerUnit / canvasScale);
}

}  // namespace wk
