#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wk {

class Animator;
class Text;

// Counts down to the next wave, and calls it early when pressed.
class WaitWaveSkipButton : public Component {
 public:
  static inline Handle<WaitWaveSkipButton> instance;

  Handle<Text> timerText;
  Handle<Animator> anim;
  std::vector<Handle<Object>> buttonObj;

  void ShowButton(bool show);
  void UpdateTimerText(int timeLeft);
  // Does nothing while no countdown runs.
  void SkipWaitWave();

  void Awake() override { instance = this; }
};

}  // namespace wk
