#pragma once

#include "battle/units/Bolt.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

// A spell's look in flight. Released, it stays where it is and dies away, so that its trail is not cut off.
class SpellTrail : public Component {
 public:
  Bolt bolt{.step = 0.45f, .jitter = 0.3f};

  void Release();

  void Start() override;
  void LateUpdate() override;

 private:
  float sinceRelease_ = -1;
};

}  // namespace wk
