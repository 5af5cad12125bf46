/*
 * Mixes the sounding voices into the device's buffer. Render runs on the audio thread while the
 * other calls change the list of voices, so both sides take mutex_. A stop only marks a voice;
 * Render fades it out and then removes it. Limit works on the finished mix.
 */
#include "engine/audio/Voices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace wk {
namespace {

// Five seconds, or 220500 frames. Longer clips are streamed.
constexpr std::size_t kLongestDecodedFrames = 5 * kSampleRate;
// Copies that start closer together than this are heard as one sound, only louder.
constexpr std::size_t kSameMomentFrames = kSampleRate / 20;
// The steps are gain per frame: from 0 to 1 takes a third of a second here, and a stop from 1 to 0
// a thirtieth.
constexpr float kVolumeStep = 3.f / kSampleRate;
constexpr float kStopStep = 30.f / kSampleRate;
constexpr float kCeiling = 0.9f;
constexpr float kLimiterRecovery = 1 / (0.3f * kSampleRate);

}  // namespace

void Voices::Start(int id, const std::shared_ptr<Recording>& recording, float volume, bool loop, double seconds) {
  // Done before locking, since it may decode a whole clip and Render would have to wait.
  Voice voice = Prepare(recording, volume, static_cast<std::size_t>(seconds * kSampleRate));
  voice.id = id;
  voice.loop = loop;
  // Picking up a sound midway at full gain could click, so these fade in. A plain start keeps its
  // attack.
  if (loop || seconds > 0) voice.gain = 0;
  const std::lock_guard lock(mutex_);
  voices_.push_back(std::move(voice));
}

void Voices::SetVolume(int id, float volume) {
  const std::lock_guard lock(mutex_);
  if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->volume = volume;
}

void Voices::Stop(int id) {
  const std::lock_guard lock(mutex_);
  if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->stopping = true;
}

void Voices::PlayOnce(const std::shared_ptr<Recording>& recording, float volume) {
  Voice fresh = Prepare(recording, volume, 0);
  const std::lock_guard lock(mutex_);
  Voice* oldest = nullptr;
  int copies = 0;
  for (Voice& voice : voices_) {
    if (voice.id != 0 || voice.stopping || voice.recording != recording) continue;
    // A copy still in its first 2205 frames, a twentieth of a second, stands for the new one too.
    if (voice.frame < kSameMomentFrames) return;
    // New voices go at the back, so the first match is the oldest.
    if (++copies == 1) oldest = &voice;
  }
  if (copies >= kMaxCopies) oldest->stopping = true;
  voices_.push_back(std::move(fresh));
}

void Voices::Render(std::span<StereoFrame> output) {
  std::ranges::fill(output, StereoFrame{});
  scratch_.resize(output.size());
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    const std::size_t count = voice.Read(scratch_);
    for (std::size_t i = 0; i < count; ++i) {
      // The gain moves with each frame rather than each buffer, so a change of volume makes no
      // audible step.
      voice.gain =
          voice.stopping ? MoveTowards(voice.gain, 0, kStopStep) : MoveTowards(voice.gain, voice.volume, kVolumeStep);
      output[i].left += scratch_[i].left * voice.gain;
      output[i].right += scratch_[i].right * voice.gain;
    }
    // The clip has ended. Setting both fields gets the voice removed below without a fade.
    if (count < output.size()) {
      voice.stopping = true;
      voice.gain = 0;
    }
  }
  // Zero gain alone is not enough, since a voice at volume 0 must keep its place and be able to
  // come back.
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopping && voice.gain == 0; });
  Limit(output);
}

Voices::Voice Voices::Prepare(const std::shared_ptr<Recording>& recording, float volume, std::size_t frame) {
  // The limit on `frame` keeps the subtraction in Read from wrapping below zero.
  Voice voice{.recording = recording, .frame = std::min(frame, recording->frames), .volume = volume, .gain = volume};
  if (recording->frames > kLongestDecodedFrames) {
    voice.stream = std::make_unique<OggStream>(recording->ogg);
    voice.stream->Seek(voice.frame);
  } else if (recording->decoded.empty()) {
    // Kept in the shared recording, so later voices of the same clip skip the decoding.
    recording->decoded.resize(recording->frames);
    OggStream(recording->ogg).Read(recording->decoded);
  }
  return voice;
}

std::size_t Voices::Voice::Read(std::span<StereoFrame> frames) {
  std::size_t done = 0;
  while (done < frames.size()) {
    if (loop && frame == recording->frames) {
      frame = 0;
      if (stream) stream->Seek(0);
    }
    // Stops at the end of the recording, so a loop comes round for the rest: at frame 900 of 1000,
    // a buffer of 1024 takes 100 and then 924.
    std::size_t count = std::min(frames.size() - done, recording->frames - frame);
    if (stream) {
      count = stream->Read(frames.subspan(done, count));
    } else {
      std::copy_n(recording->decoded.begin() + frame, count, frames.begin() + done);
    }
    // Also ends a loop over an empty recording, which would otherwise never finish.
    if (count == 0) break;
    frame += count;
    done += count;
  }
  return done;
}

// Ducks the whole mix at once under a peak, and lets it back up slowly.
void Voices::Limit(std::span<StereoFrame> output) {
  for (StereoFrame& frame : output) {
    // Recovery comes before the check, so the check has the last word on each frame. A peak of 1.8
    // brings the gain down to 0.5 and comes out at 0.9.
    limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
    const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    frame.left *= limiterGain_;
    frame.right *= limiterGain_;
  }
}

}  // namespace wk
