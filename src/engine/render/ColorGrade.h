#pragma once

#include "engine/core/Math.h"

namespace wk {

// The light that lies over the whole world. As it is made, it changes nothing.
struct ColorGrade {
  // Multiplies the picture; channels above 1, up to 2, brighten it.
  Color tint;
  float saturation = 1;
  // The colour that the corners sink into; its alpha is the strength.
  Color vignette{0, 0, 0, 0};

  static ColorGrade Between(const ColorGrade& from, const ColorGrade& to, float t) {
    return {Lerp(from.tint, to.tint, t), Lerp(from.saturation, to.saturation, t), Lerp(from.vignette, to.vignette, t)};
  }
};

}  // namespace wk
