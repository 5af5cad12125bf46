#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wk::sound {

// Values spread evenly over a note's length, with a glide from each to the next. Empty means "not used".
using Sweep = std::vector<float>;

// One strand of a sound: a note, its colour, and how it repeats. docs/sound.md explains every field.
struct Layer {
  enum class Source { sine, triangle, saw, square, noise, rumble, crackle, pluck, bell, metal, wood, instrument };
  struct Wobble {
    float rate = 0;
    float depth = 0;
  };

  Source source = Source::sine;
  int program = 0;
  Sweep pitch{440};
  float at = 0;
  float length = 0.2f;
  float gain = 1;
  float pan = 0;

  float attack = 0.002f;
  float decay = 4;
  std::optional<float> release;

  Wobble vibrato, tremolo, fm;
  float rough = 0;
  float gusts = 0;
  float drive = 0;
  std::string vowels;
  Sweep lowpass, highpass, bandpass;
  float resonance = 0.8f;

  std::vector<float> notes{0};
  int repeat = 1;
  float every = 0;
  float fade = 1;
  float scatter = 0;
  float detune = 0;
  int phrases = 1;
};

// How one named sound is made.
struct Recipe {
  std::string name;
  int line = 0;
  std::vector<Layer> layers;
  float loudness = -18;
  float loop = 0;
  float speed = 1;
  float reverbMix = 0;
  float reverbSeconds = 0;
};

// Every sound of a recipe file. Throws SourceError.
std::vector<Recipe> ReadRecipes(const std::string& yaml);

}  // namespace wk::sound
