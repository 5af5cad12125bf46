#pragma once

#include "engine/core/Object.h"

namespace wk {

class Camera;

// The campaign map's camera: pans with a finger, takes a quick tap as entering a chapter, and zooms in and out.
class MapScroll : public Component {
 public:
  // What lies on a canvas of this order is a part of the map, and does not keep touches from it.
  static constexpr int kMapCanvasOrder = 2;
  // The share of a finger's step, times `scrollSpeed`, that the camera follows.
  static constexpr float kFollowShare = 0.3f;

  static inline Handle<MapScroll> instance;

  Handle<Camera> cam;
  bool canScroll = true;
  float scrollSpeed = 1;
  // The area that the view stays within: its middle and its half-size.
  Vec2 center{0, 0}, maxDistance{0, 0};
  bool isZoomed = false;

  static float EaseInSine(float start, float end, float value);

  void Init();
  // The nearest place from which a view of that size stays within the area.
  Vec2 FixedCameraPosition(Vec2 position, float camSize);
  void CenterCameraOnCurrentChapter();
  void TouchInput();
  // The mouse arrives as the first touch.
  void MouseInput() { TouchInput(); }
  bool HitInterface() const;
  void CheckChapterZoomIn(Vec2 tapPosition);
  void StartCheckOpenChapterTimer();
  void ZoomIn(const Object& targetTransform);
  void ZoomOut();

  void Awake() override { instance = this; }
  void Start() override { Init(); }
  void Update() override { TouchInput(); }

 private:
  void Pan(Vec2 curPosition);
  Routine OpenChapterTimerCor();
  Routine ZoomCor(Vec2 target, float targetSize, bool zoomingIn);

  bool isInitialized_ = false;
  float startZoom_ = 0;
  Vec2 prewPosition_{0, 0};
  Vec2 chapterOutPosition_{0, 0};
  bool interfaceHited_ = false;
  // While it runs, the touch is still short enough to be a tap.
  RoutineHandle canOpenChapterCoroutine_;
  RoutineHandle zoom_;
};

// Keeps a box of a canvas glued to the world, with one unit to an art pixel and its origin on the world's.
class MapOverlay : public Component {
 public:
  Handle<Camera> cam;

  void LateUpdate() override;
};

}  // namespace wk
