#pragma once

#include <random>

#include "bake/sound/Recipe.h"
#include "bake/sound/Wave.h"

namespace wk::sound {

// Chance that is the same on every machine, so that one recipe always bakes to one sound.
class Dice {
 public:
  explicit Dice(const std::string& name) {
    std::seed_seq seed(name.begin(), name.end());
    engine_.seed(seed);
  }

  float Unit() { return (engine_() >> 8) / 16777216.f; }
  float Signed() { return 2 * Unit() - 1; }

 private:
  std::mt19937 engine_;
};

// One note of a synthesised layer, with every frequency multiplied by `shift`.
Samples SynthesiseNote(const Layer& layer, float shift, Dice& dice);

}  // namespace wk::sound
