#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace wk {

// Plays one clip at a time, in real time, and stops when it is disabled. Its position follows the frame clock, so it
// is the same with and without a sound device.
class AudioSource : public Component {
 public:
  const AudioClip& Clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(AudioClip clip);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  void SetLoop(bool loop);
  // Seconds into the clip.
  double Position() const;
  void SetPosition(double seconds);

  bool Playing() const;
  // Goes on from the position. Does nothing while playing, without a clip, or while disabled.
  void Play();
  void Pause();
  // Also rewinds.
  void Stop();
  // Plays another clip to its end over whatever is playing, at `volume` times this source's.
  void PlayOneShot(const AudioClip& clip, float volume = 1) const;

  void OnDisable() override { Stop(); }

 private:
  double Elapsed() const;

  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;
  // The position as of the real time `since_`.
  double position_ = 0;
  double since_ = 0;
  double length_ = 0;
  int voice_ = 0;
};

}  // namespace wk
