#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Camera;
struct Touch;

// A layer that follows the camera sideways, at a share of its pace.
struct ParallaxObject {
  Handle<Object> trans;
  float speed = 0;
};

// Drags and zooms the battle's camera, and keeps its view inside the map's bounds.
class CameraScroller : public Component {
 public:
  static inline Handle<CameraScroller> instance;

  bool canScroll = true;
  bool canZoom = true;
  // The camera moves by 0.3 times this of the finger's way; as it is, the ground stays under the finger.
  float scrollSpeed = 1 / 0.3f;
  // The bounds: half extents and centre.
  Vec2 maxDistance{0, 0};
  Vec2 center{0, 0};
  // Orthographic sizes: x is the closest zoom and y the widest.
  Vec2 fovMinMax{0, 0};
  // Orthographic size for a pixel of pinch.
  float zoomSpeed = 0.01f;
  Handle<Camera> cam;
  std::vector<ParallaxObject> parallaxObjects;
  // 0 stands for 70% of the zoom range.
  float startCamSize = 0;

  // Locks are not counted: any unlock releases all.
  void LockCamera(bool doLock) { canScroll = canZoom = !doLock; }
  // Sets the size as the player's preference says, from 0 (widest) to 1 (closest).
  void SetBaseZoom(float baseZoom);
  // Moves the view as far as the bounds allow, and returns how far that was.
  Vec2 Pan(Vec2 way);
  // Puts the view at `centre` with `size`, as near as the bounds allow, and moves it no further than it must to show
  // the whole of `sight`: a window of any shape sees what a scripted move is about.
  void Frame(Vec2 centre, float size, const Rect& sight);
  void ZoomIn();
  static float EaseInSine(float start, float end, float t);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FitZoomLimits();
  void FollowResize();
  Rect View() const;
  void Pinch(const Touch& first, const Touch& second);
  void Drag(const Touch& touch);
  void Zoom(float targetZoom);
  void MoveTo(Vec2 camPosition);
  Routine ZoomInRoutine();

  Vec2 authoredLimits_{0, 0};
  float aspect_ = 0;
  // What was in view before the window began to change its shape, and what that last came to.
  Rect chosenView_, resizedView_;
  bool beganOnInterface_ = false;
};

}  // namespace wk
