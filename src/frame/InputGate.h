#pragma once

#include "engine/ui/Widget.h"

namespace wk {

// Lies over an interface, and keeps every touch from it while it is shut.
class InputGate : public Widget {
 public:
  bool open = true;

  bool TakesTouches() const override { return !open; }
};

}  // namespace wk
