/*
 * Works out the position in a clip from the real-time clock while the mixer makes the sound. With
 * a voice set, position_ and since_ say where and when it started; without one, position_ alone
 * holds the place. Loop and position are changed by pausing and playing again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace wk {

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_) Mixer::Get().SetVolume(voice_, volume_);
}

void AudioSource::SetLoop(bool loop) {
  // Has to be read before Pause, which clears the voice.
  const bool playing = Playing();
  Pause();
  loop_ = loop;
  if (playing) Play();
}

double AudioSource::Position() const {
  if (!voice_) return position_;
  // In a loop of 4 seconds, 9 elapsed gives 1. A voice that has run out gives 0, so the next Play
  // starts over.
  return Playing() ? std::fmod(Elapsed(), length_) : 0;
}

void AudioSource::SetPosition(double seconds) {
  const bool playing = Playing();
  Pause();
  position_ = std::max(0.0, seconds);
  if (playing) Play();
}

bool AudioSource::Playing() const { return voice_ && (loop_ || Elapsed() < length_); }

void AudioSource::Play() {
  if (Playing() || !clip_ || !Live()) return;
  // A clip that ran out still has its voice number; this clears it and rewinds.
  Pause();
  length_ = Mixer::Get().Seconds(clip_);
  if (length_ == 0) return;
  position_ = std::fmod(position_, length_);
  since_ = Time::RealNow();
  voice_ = Mixer::Get().Start(clip_, volume_, loop_, position_);
}

void AudioSource::Pause() {
  // Position depends on voice_, so it is taken before that is cleared.
  position_ = Position();
  if (voice_ && Mixer::Running()) Mixer::Get().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Stop() {
  Pause();
  position_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) const {
  if (clip) Mixer::Get().PlayOnce(clip, volume * volume_);
}

double AudioSource::Elapsed() const { return position_ + (Time::RealNow() - since_); }

}  // namespace wk
