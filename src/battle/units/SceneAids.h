#pragma once

#include "engine/core/Component.h"

namespace wk {

// Spins a flat picture about its upright axis, like a coin, in game time.
class Rotate : public Component {
 public:
  float angle = 0;

  void Update() override;
};

// A developer's ruler.
class CountDistance : public Component {
 public:
  Handle<Object> obj1, obj2;

  // Writes the distance between the two to the log.
  void GetDistance() const;
};

}  // namespace wk
