#pragma once

#include <random>

#include "bake/sound/Recipe.h"
#include "bake/sound/Wave.h"

namespace wk::sound {

// Chance that is the same on every machine, so that one recipe always bakes to one sound.
class Dice {
 public:
  explicit Dice(const std::string& name) : Dice(std::seed_seq(name.begin(), name.end())) {}

  float Unit() { return (engine_() >> 8) / 16777216.f; }
  float Signed() { return 2 * Unit() - 1; }

 private:
  explicit Dice(std::seed_seq&& seed) : engine_(seed) {}

  std::mt19937 engine_;
};

// One note of a synthesised layer, with every frequency multiplied by `shift`.
Samples SynthesiseNote(const Layer& layer, float shift, Dice& dice);

}  // namespace wk::sound
