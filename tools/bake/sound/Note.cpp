#include "bake/sound/Note.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/sound/Filters.h"
#include "engine/core/Curves.h"
#include "engine/core/Math.h"

namespace wk::sound {
namespace {

using Source = Layer::Source;

// Sweeps and filters are retuned once in this many frames.
constexpr std::size_t kControlFrames = 16;

// An overtone of a struck body: its frequency as a multiple of the pitch, its strength, and how fast it dies.
struct Partial {
  float ratio, level, damping;
};
constexpr Partial kBell[] = {{1, 1, 0}, {2.01f, 0.45f, 2}, {2.76f, 0.3f, 4}, {4.07f, 0.2f, 7}, {5.4f, 0.12f, 11}};
constexpr Partial kMetal[] = {{1, 1, 0},        {1.47f, 0.8f, 1}, {2.09f, 0.7f, 2}, {2.56f, 0.6f, 2},
                              {3.37f, 0.5f, 4}, {4.18f, 0.4f, 5}, {5.93f, 0.3f, 8}};
constexpr Partial kWood[] = {{1, 1, 0}, {1.58f, 0.5f, 5}, {2.57f, 0.55f, 8}, {4.21f, 0.4f, 14}, {6.3f, 0.25f, 22}};

// The three resonances of the mouth for a, e, i, o and u.
constexpr std::string_view kVowels = "aeiou";
constexpr float kFormants[5][3] = {
    {760, 1180, 2600}, {500, 1800, 2500}, {300, 2250, 3000}, {470, 820, 2600}, {320, 720, 2400}};
constexpr float kFormantLevels[3] = {1, 0.7f, 0.3f};

float SineOfTurns(double turns) { return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns))); }

// Glides evenly in pitch, not in hertz.
float SweepAt(const Sweep& sweep, float progress) {
  const float place = progress * (sweep.size() - 1);
  const std::size_t from = static_cast<std::size_t>(place);
  const std::size_t to = std::min(from + 1, sweep.size() - 1);
  return sweep[from] * std::pow(sweep[to] / sweep[from], place - from);
}

// Wanders smoothly between -1 and 1.
class Drift {
 public:
  Drift(float turnsPerSecond, Dice& dice)
      : step_(turnsPerSecond / kSampleRate), from_(dice.Signed()), to_(dice.Signed()), dice_(dice) {}

  float Next() {
    place_ += step_;
    if (place_ >= 1) {
      place_ = 0;
      from_ = std::exchange(to_, dice_.Signed());
    }
    return Lerp(from_, to_, SmoothStep(place_));
  }

 private:
  float step_, from_, to_;
  float place_ = 0;
  Dice& dice_;
};

// A ramp with its jump rounded off, which would otherwise alias.
float Saw(double turns, float step) {
  const float phase = static_cast<float>(turns - std::floor(turns));
  const float after = std::max(0.f, 1 - phase / step);
  const float before = std::max(0.f, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

float Struck(std::span<const Partial> partials, double turns, float step, float progress) {
  float sum = 0;
  for (const Partial& partial : partials) {
    if (partial.ratio * step > 0.45f) break;
    sum += partial.level * std::exp(-partial.damping * progress) * SineOfTurns(turns * partial.ratio);
  }
  return sum;
}

Samples Oscillate(const Layer& layer, float shift, Dice& dice) {
  Samples note(FramesIn(layer.length));
  Drift roughness(90, dice);
  double turns = 0;
  float held = 0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const float progress = static_cast<float>(i) / note.size();
    const float bend =
        layer.vibrato.depth * SineOfTurns(1.0 * i * layer.vibrato.rate / kSampleRate) + layer.rough * roughness.Next();
    const float step = SweepAt(layer.pitch, progress) * shift * std::exp2(bend / 12) / kSampleRate;
    const double phase = turns + layer.fm.depth * (1 - progress) * SineOfTurns(turns * layer.fm.rate) / (2 * kPi);
    turns += step;
    switch (layer.source) {
      case Source::sine: note[i] = SineOfTurns(phase); break;
      case Source::triangle: note[i] = std::asin(SineOfTurns(phase)); break;
      case Source::saw: note[i] = Saw(phase, step); break;
      case Source::square: note[i] = Saw(phase, step) - Saw(phase + 0.5, step); break;
      case Source::noise: note[i] = dice.Signed(); break;
      case Source::rumble: note[i] = held = held * 0.985f + dice.Signed() * 0.1f; break;
      case Source::crackle:
        held = dice.Unit() < step ? std::max(held, 0.1f + std::pow(dice.Unit(), 3.f)) : held * 0.985f + 1e-9f;
        note[i] = held * dice.Signed();
        break;
      case Source::pluck: {
        // A burst of noise running round a string and dulling on each pass.
        const std::size_t period = std::max<std::size_t>(1, static_cast<std::size_t>(1 / step));
        note[i] = i <= period ? dice.Signed() : 0.498f * (note[i - period] + note[i - period - 1]);
        break;
      }
      case Source::bell: note[i] = Struck(kBell, phase, step, progress); break;
      case Source::metal: note[i] = Struck(kMetal, phase, step, progress); break;
      case Source::wood: note[i] = Struck(kWood, phase, step, progress); break;
      case Source::instrument: break;
    }
  }
  return note;
}

Samples Filtered(Samples note, const Sweep& hertz, float shift, float resonance, float Filter::Bands::*band) {
  if (hertz.empty()) return note;
  Filter filter(hertz[0], resonance);
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (i % kControlFrames == 0) filter.Tune(SweepAt(hertz, static_cast<float>(i) / note.size()) * shift);
    note[i] = filter.Step(note[i]).*band;
  }
  return note;
}

Samples Spoken(const Samples& note, const std::string& vowels, float shift) {
  Samples spoken(note.size());
  for (int formant = 0; formant < 3; ++formant) {
    Sweep hertz;
    for (char vowel : vowels) hertz.push_back(kFormants[kVowels.find(vowel)][formant]);
    const Samples band = Filtered(note, hertz, shift, 6, &Filter::Bands::band);
    for (std::size_t i = 0; i < band.size(); ++i) spoken[i] += band[i] * kFormantLevels[formant];
  }
  return spoken;
}

void Overdrive(Samples& note, float drive) {
  const float gain = drive / std::max(Peak(note), 1e-9f);
  for (float& sample : note) sample = std::tanh(sample * gain);
}

// Rises over the attack; then either dies away, or holds and falls over the release. The rise and the release are
// quarter sines, so that a held noise which overlaps its own start in a loop keeps an even power.
void ApplyEnvelope(Samples& note, const Layer& layer, Dice& dice) {
  Drift gusts(layer.gusts, dice);
  for (std::size_t i = 0; i < note.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    float level = time < layer.attack ? std::sin(kPi / 2 * time / layer.attack) : 1;
    if (layer.release) {
      level *= std::sin(kPi / 2 * Clamp01((layer.length - time) / *layer.release));
    } else if (time > layer.attack) {
      const float fallen = (time - layer.attack) / (layer.length - layer.attack);
      level *= std::exp(-layer.decay * fallen) * (1 - fallen * fallen);
    }
    level *= 1 - layer.tremolo.depth * (0.5f + 0.5f * SineOfTurns(1.0 * time * layer.tremolo.rate - 0.25));
    if (layer.gusts > 0) level *= 0.6f + 0.4f * gusts.Next();
    note[i] *= level;
  }
}

}  // namespace

Samples SynthesiseNote(const Layer& layer, float shift, Dice& dice) {
  Samples note = Oscillate(layer, shift, dice);
  if (!layer.vowels.empty()) note = Spoken(note, layer.vowels, shift);
  if (layer.drive > 0) Overdrive(note, layer.drive);
  // With a band picked out the resonance is the band's; otherwise it is the low-pass filter's.
  const float lowResonance = layer.bandpass.empty() ? layer.resonance : 0.7f;
  note = Filtered(std::move(note), layer.bandpass, shift, layer.resonance, &Filter::Bands::band);
  note = Filtered(std::move(note), layer.lowpass, shift, lowResonance, &Filter::Bands::low);
  note =
      Filtered(std::move(note), layer.highpass.empty() ? Sweep{28} : layer.highpass, shift, 0.7f, &Filter::Bands::high);
  ApplyEnvelope(note, layer, dice);
  return note;
}

}  // namespace wk::sound
