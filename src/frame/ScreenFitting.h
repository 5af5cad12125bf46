#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"

namespace wk {

class Box;

// Reports each turn of the device to one of its landscape sides.
class ScreenWatcher : public Component {
 public:
  static inline Signal<> onOrientationChange;

  void Awake() override { orientation_ = Screen::Get().orientation; }
  void Update() override;

 private:
  Orientation orientation_{};
};

// Anchors its box to the part of the screen that no notch hides.
class SafeAreaFitter : public Component {
 public:
  bool horizontal = true;
  bool vertical = false;
  Handle<Box> rt;

  void Rebuild();

  void Awake() override;
  void OnEnable() override;
};

// Has its canvas match the width of a squarish screen and the height of a wide one, as the window is resized too.
class ScreenAdaptation : public Component {
 public:
  static bool IsTabletScreen();

  void Update() override;
};

// Gives its aspect fitter the shape of its image.
class BackgroundFiller : public Component {
 public:
  float aspect = 1;

  void Resize();
};

}  // namespace wk
