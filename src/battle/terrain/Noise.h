#pragma once

#include "engine/core/Math.h"

namespace wk {

// Smooth, cloudy noise from about -1 to 1 whose largest features are a unit across. The same on every run.
float Noise(Vec2 point);

// The plane broken into plates about a unit across.
struct Plate {
  float tone;    // From 0 to 1, the same all over one plate.
  float inside;  // About the distance to its edge.
};
Plate PlateAt(Vec2 point);

// A number from 0 to 1 that belongs to `index`.
float Scramble(int index);

}  // namespace wk
