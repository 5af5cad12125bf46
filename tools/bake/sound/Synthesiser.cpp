#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bake/Baker.h"
#include "bake/sound/Filters.h"
#include "bake/sound/Note.h"
#include "bake/sound/Orchestra.h"

namespace wk::sound {
namespace {

// The ear judges a short sound by about this much of it.
constexpr float kImpressionSeconds = 0.2f;

// Lays the notes of a recipe's layers out in time and space.
class Arranger {
 public:
  explicit Arranger(const Recipe& recipe) : recipe_(recipe), dice_(recipe.name) {}

  Wave Arrange() {
    for (Layer layer : recipe_.layers) {
      for (float* seconds : {&layer.at, &layer.length, &layer.attack, &layer.every}) *seconds /= recipe_.speed;
      if (layer.phrases == 1) {
        AddPhrase(layer, layer.at, layer.gain, layer.pan);
      } else {
        StrewPhrases(layer);
      }
    }
    return std::move(wave_);
  }

 private:
  // Each phrase falls somewhere in its own share of the loop, at its own distance and side.
  void StrewPhrases(const Layer& layer) {
    for (int phrase = 0; phrase < layer.phrases; ++phrase) {
      const float start = layer.at + (phrase + 0.8f * dice_.Unit()) * recipe_.loop / layer.phrases;
      const float nearness = 0.35f + 0.65f * dice_.Unit();
      AddPhrase(layer, start, layer.gain * nearness, 0.8f * dice_.Signed());
    }
  }

  void AddPhrase(const Layer& layer, float start, float gain, float pan) {
    const std::size_t count = layer.notes.size() * layer.repeat;
    for (std::size_t i = 0; i < count; ++i, gain *= layer.fade) {
      const float semitones = layer.notes[i % layer.notes.size()] + layer.detune * dice_.Signed();
      const float time = start + (i + layer.scatter * dice_.Unit()) * layer.every;
      const float unevenness = 1 - 0.5f * layer.scatter * dice_.Unit();
      const Samples note = Note(layer, recipe_.speed * std::exp2(semitones / 12));
      // Every note is brought to the same peak, so that gains compare whatever the source and filters.
      if (const float peak = Peak(note); peak > 0) wave_.Add(note, FramesIn(time), gain * unevenness / peak, pan);
    }
  }

  Samples Note(const Layer& layer, float shift) {
    if (layer.source != Layer::Source::instrument) return SynthesiseNote(layer, shift, dice_);
    if (!orchestra_) orchestra_.emplace();
    return orchestra_->Note(layer.program, layer.pitch[0] * shift, layer.length);
  }

  const Recipe& recipe_;
  Dice dice_;
  std::optional<Orchestra> orchestra_;
  Wave wave_;
};

}  // namespace

Wave Synthesise(const Recipe& recipe) {
  Wave wave = Arranger(recipe).Arrange();
  if (wave.Peak() == 0) throw SourceError(recipe.line, "these layers make no sound");
  if (recipe.reverbMix > 0) AddReverb(wave, recipe.reverbMix, recipe.reverbSeconds);
  if (recipe.loop > 0) {
    wave.FoldIntoLoop(FramesIn(recipe.loop));
  } else {
    wave.TrimTail();
  }
  wave.Normalise(recipe.loudness, FramesIn(recipe.loop > 0 ? recipe.loop : kImpressionSeconds));
  return wave;
}

}  // namespace wk::sound
