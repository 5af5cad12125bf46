#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class LineRenderer;

// A spell's look in flight. Released, it stays where it is and dies away, so that its trail is not cut off.
class SpellTrail : public Component {
 public:
  // Drawn as one flickering bolt along the whole way.
  std::vector<Handle<LineRenderer>> bolts;

  void Release();

  void Start() override;
  void LateUpdate() override;

 private:
  void Flicker();

  std::vector<Vec2> way_;
  float sinceRelease_ = -1;
};

}  // namespace wk
