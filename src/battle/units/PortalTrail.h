#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace wk {

// A portal that moves scorches the ground that it leaves, so that the road behind it does not start from nowhere, and
// turns its steps the way that it goes.
class PortalTrail : public Component {
 public:
  Handle<Object> arch;
  Template scar;
  // The road's tiles that can still be scorched.
  std::vector<Vec2> road;

  void Start() override { stood_ = Owner().Position(); }
  void LateUpdate() override;

 private:
  Vec2 stood_{0, 0};
};

}  // namespace wk
