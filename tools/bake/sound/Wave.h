#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/Recording.h"

namespace wk::sound {

inline std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

using Samples = std::vector<float>;

float Peak(const Samples& samples);

// Stereo sound being worked on, and the mastering that every clip goes through.
struct Wave {
  std::array<Samples, 2> channels;

  std::size_t Frames() const { return channels[0].size(); }
  void Resize(std::size_t frames);
  float Peak() const;
  // Mixes in `samples` from frame `start`, growing as needed. `pan` runs from -1 (left) to 1 (right).
  void Add(const Samples& samples, std::size_t start, float gain, float pan);

  // Cuts to `frames` and lays what rang on beyond them over the start, so that the end runs into the beginning.
  void FoldIntoLoop(std::size_t frames);
  // Drops the inaudible end and fades out what is left of it.
  void TrimTail();

  // Perceived loudness (LUFS) of the loudest stretch of `window` frames.
  float Loudness(std::size_t window) const;
  // Brings that loudness to `target`, or as near as the peaks allow without clipping.
  void Normalise(float target, std::size_t window);

  // The bytes of an Ogg Vorbis file; mono when both channels are the same.
  std::string EncodeOgg() const;
};

}  // namespace wk::sound
