/*
 * Tracks landscape turns and fits boxes, canvases and background images to the screen. The watcher
 * raises a static signal, on which each enabled fitter rebuilds its anchors; the canvas setting is
 * instead worked out anew every frame.
 */
#include "frame/ScreenFitting.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace wk {

void ScreenWatcher::Update() {
  const Orientation now = Screen::Get().orientation;
  const bool landscape = now == Orientation::landscape_left || now == Orientation::landscape_right;
  // Portrait is not recorded, so a turn from landscape left to portrait and back raises nothing.
  if (now == orientation_ || !landscape) return;
  orientation_ = now;
  onOrientationChange.Raise();
}

void SafeAreaFitter::Awake() {
  rt = Box::Of(Owner());
  Rebuild();
}

void SafeAreaFitter::OnEnable() {
  Rebuild();
  Listen(ScreenWatcher::onOrientationChange, &SafeAreaFitter::Rebuild);
}

void SafeAreaFitter::Rebuild() {
  const Screen& screen = Screen::Get();
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // Anchors are fractions of the screen: a safe area from 100 to 1900 on a width of 2000 gives
    // 0.05 and 0.95.
    rt->anchorMin[axis] = screen.SafeArea().min[axis] / screen.Size()[axis];
    rt->anchorMax[axis] = screen.SafeArea().max[axis] / screen.Size()[axis];
  }
  Log::Info("rebuild");
}

bool ScreenAdaptation::IsTabletScreen() {
  // A 16:10 screen (1.6) still counts as a tablet, a 16:9 one (1.78) does not.
  constexpr float kWidestTablet = 1.61f;
  return Screen::Get().Size().x / Screen::Get().Size().y <= kWidestTablet;
}

void ScreenAdaptation::Update() { Owner().Require<Canvas>().matchWidthOrHeight = IsTabletScreen() ? 0 : 1; }

void BackgroundFiller::Resize() {
  const Vec2 size = Owner().Require<Image>().sprite.Size();
  // An image without height would divide by zero, so the last aspect stays.
  if (size.y <= 0) return;
  aspect = size.x / size.y;
  Owner().Require<AspectFitter>().ratio = aspect;
  Log::Info("resize");
}

}  // namespace wk
