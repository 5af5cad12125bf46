/*
 * Provides a sweepable filter and a reverb for synthesised sound. The reverb sends each channel
 * through parallel echo lines, then through scattering stages in series that blur the echoes
 * together.
 */
#include "bake/sound/Filters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace wk::sound {
namespace {

// Delays in frames. They share no factor, so that their echoes never line up into a ring.
constexpr std::size_t kEchoDelays[] = {1109, 1201, 1301, 1381, 1459, 1543, 1627, 1733};
constexpr std::size_t kScatterDelays[] = {563, 431, 337, 211};
// Lengthens the second channel's delays, so that left and right echo differently.
constexpr std::size_t kStereoOffset = 29;

Samples Echoes(const Samples& dry, float seconds, std::size_t offset) {
  Samples wet(dry.size());
  for (std::size_t delay : kEchoDelays) {
    Samples line(delay + offset);
    // Shrinks an echo to a thousandth after `seconds`: a line lasting a tenth of that time gets
    // about 0.5 for each pass.
    const float feedback = std::pow(0.001f, line.size() / (seconds * kSampleRate));
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      float& slot = line[i % line.size()];
      wet[i] += slot / std::size(kEchoDelays);
      dulled += (slot - dulled) * 0.6f;
      // The tiny offset keeps a dying echo out of the slow subnormal numbers.
      slot = dry[i] + dulled * feedback + 1e-20f;
    }
  }
  for (std::size_t delay : kScatterDelays) {
    Samples line(delay + offset);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = wet[i] + slot * 0.6f;
      // Feeding forward as much as is fed back, with the sign turned, smears the sound in time but
      // leaves the balance of its frequencies alone.
      wet[i] = slot - fed * 0.6f;
      slot = fed;
    }
  }
  return wet;
}

}  // namespace

// The tangent grows without bound towards half the sample rate, hence the upper limit.
void Filter::Tune(float hertz) { slope_ = std::tan(kPi * std::clamp(hertz, 1.f, 0.45f * kSampleRate) / kSampleRate); }

Filter::Bands Filter::Step(float input) {
  const float high = (input - (damping_ + slope_) * bandState_ - lowState_) / (1 + slope_ * (damping_ + slope_));
  const float band = slope_ * high + bandState_;
  const float low = slope_ * band + lowState_;
  bandState_ = slope_ * high + band;
  lowState_ = slope_ * band + low;
  // With the band scaled by the damping, the three outputs add up to the input.
  return {low, band * damping_, high};
}

void AddReverb(Wave& wave, float mix, float seconds) {
  // Makes room for the echo to die away after the dry sound ends.
  wave.Resize(wave.Frames() + FramesIn(seconds));
  std::size_t offset = 0;
  for (Samples& channel : wave.channels) {
    const Samples wet = Echoes(channel, seconds, offset);
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] = Lerp(channel[i], 2 * wet[i], mix);
    offset += kStereoOffset;
  }
}

}  // namespace wk::sound
