#pragma once

#include "bake/sound/Wave.h"

namespace wk::sound {

// A resonant two-pole filter that stays stable while its frequency sweeps.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  Filter(float hertz, float resonance) : damping_(1 / resonance) { Tune(hertz); }

  void Tune(float hertz);
  Bands Step(float input);

 private:
  float damping_;
  float slope_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

// Puts the wave in a room whose echo dies away in `seconds`; `mix` is the echo's share.
void AddReverb(Wave& wave, float mix, float seconds);

}  // namespace wk::sound
