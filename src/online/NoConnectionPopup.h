#pragma once

#include "engine/core/World.h"

namespace wk {

// The "No Connection Alert" window. Nothing can be saved once it shows, so its only button quits.
class NoConnectionPopup : public Component {
 public:
  void PressExit() { World::Get().RequestQuit(); }
};

}  // namespace wk
