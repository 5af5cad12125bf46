#pragma once

#include "engine/core/Object.h"

namespace wk {

class Text;

// A number that counts up. Its object's Animator has the flag "IsCounted".
class AddCounter : public Component {
 public:
  Handle<Text> countText;
  Handle<Object> particlesObj;  // optional; restarted when the count is done

  // Counts up by `score`, from zero or on top of what it was last asked to reach.
  void StartAddScore(float score, bool fromZero);

 private:
  Routine Count();

  float shown_ = 0;
  float target_ = 0;
  RoutineHandle counting_;
};

}  // namespace wk
