#pragma once

#include <string>

#include "bake/sound/Wave.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace wk::sound {

// The installed bank of recorded instruments, played through FluidSynth.
class Orchestra {
 public:
  Orchestra();
  ~Orchestra();
  Orchestra(const Orchestra&) = delete;
  Orchestra& operator=(const Orchestra&) = delete;

  // The first `seconds` of a MIDI file, in a concert hall.
  Wave Perform(const std::string& midi, double seconds);
  // One dry note of a General MIDI program, held for `seconds` and left to ring out.
  Samples Note(int program, float hertz, float seconds);

 private:
  Wave Record(double seconds);

  _fluid_hashtable_t* settings_;
  _fluid_synth_t* synth_;
};

}  // namespace wk::sound
