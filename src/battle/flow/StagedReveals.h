#pragma once

#include "engine/core/Object.h"

namespace wk {

// Shows a result's five groups one after another, each time that it is enabled.
class GeneralProcess : public Component {
 public:
  int itemCount = 0;
  Handle<Object> ResCont, TimeCont, WaveCont, ScoreCont, ButtonCont;

  void OnEnable() override { StartRoutine(Reveal()); }

 private:
  Routine Reveal();
};

// Shows the content of each reward cell in turn, once.
class WinProcess : public Component {
 public:
  Handle<Object> RewardCont;

  void Start() override { StartRoutine(Reveal()); }

 private:
  Routine Reveal();
};

}  // namespace wk
