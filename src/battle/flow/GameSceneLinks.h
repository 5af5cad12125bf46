#pragma once

#include "engine/core/Component.h"

namespace wk {

class Animator;
class Camera;

// The battle's entrance and exit: the interface fades while the camera zooms. There is an `instance` exactly while a
// battle is loaded.
class GameSceneLinks : public Component {
 public:
  static inline Handle<GameSceneLinks> instance;

  Handle<Animator> sceneAnims;
  Handle<Camera> mainCamera;
  float smoothTime = 0.8f;  // a zoom's progress in a real second

  void StartAnim();
  // The fade without the zoom.
  void StartAnimAlt();
  void PlayEndMissionAnim();
  // Also ends the battle, a second later.
  void EndAnim();

  void Awake() override { instance = this; }

 private:
  Routine FadeIn();
  void StartZoom(float fromOffset, float toOffset);
  Routine Zoom(float fromOffset, float toOffset);
  Routine EndBattle();

  RoutineHandle zoom_;
};

}  // namespace wk
