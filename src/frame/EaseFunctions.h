#pragma once

#include <cmath>

#include "engine/core/Math.h"

// Curves from `start` to `end` as `value` runs from 0 to 1.
namespace wk::EaseFunctions {

inline float EaseInOutSine(float start, float end, float value) {
  return start - (end - start) / 2 * (std::cos(kPi * value) - 1);
}

inline float EaseOutQuad(float start, float end, float value) { return start - (end - start) * value * (value - 2); }

inline float EaseOutCubic(float start, float end, float value) {
  const float left = 1 - value;
  return end - (end - start) * left * left * left;
}

}  // namespace wk::EaseFunctions
