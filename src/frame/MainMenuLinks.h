#pragma once

#include "frame/Windows.h"

namespace wk {

class Animator;
class Camera;

// The main menu's entrance, and those of its objects that the rest of the game needs.
class MainMenuLinks : public Component {
 public:
  static inline Handle<MainMenuLinks> instance;

  Handle<Animator> sceneAnims;
  Handle<Camera> mainCamera;
  // Of the camera's approach, in progress a second.
  float smoothTime = 1;
  WindowList panelsToCheckClosed;

  // The badges on the menu's buttons.
  Handle<Object> questAlert, settingAlert, mailAlert, ratingAlert, rewardGalleryAlert, shopAlert, profileAlert;
  Handle<Object> castleAlert, cityHallAlert, academyAlert_1, inventoryAlert;
  // Those inside windows.
  Handle<Object> shopOffersAlert, titleAlert, academyAlert_2, academyVolumeButtonAlert;

  void StartAnim();
  bool PanelsIsClosed() const { return !FirstShown(panelsToCheckClosed); }

  void Awake() override { instance = this; }

 private:
  Routine EntranceCor();
};

}  // namespace wk
