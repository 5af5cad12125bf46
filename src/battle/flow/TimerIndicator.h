#pragma once

#include "engine/core/Component.h"

namespace wk {

class Animator;
class Text;

// The time that is left of a mission with a limit. It throbs through the last half minute.
class TimerIndicator : public Component {
 public:
  Handle<Text> text;
  Handle<Animator> anim;

  void SetTimer(int secondsLeft);
};

}  // namespace wk
