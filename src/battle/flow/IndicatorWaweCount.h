#pragma once

#include "engine/core/Component.h"

namespace wk {

class Animator;
class Text;

// The current wave's number, which stirs when a wave starts and when it is beaten.
class IndicatorWaweCount : public Component {
 public:
  Handle<Text> text;
  Handle<Animator> anim;
  bool waveFinished = false;  // the reward's animation has played, and stands for the completion's

  void PlayStartWave();
  void UpdateIndicator();
  void PlayWaveRewarded();
  void PlayCompleteWave();

  void OnEnable() override;
};

}  // namespace wk
