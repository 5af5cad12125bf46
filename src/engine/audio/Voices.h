#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Recording.h"

namespace wk {

// Everything that is sounding right now, summed into one signal that never clips. The game starts and stops voices
// while the device's thread renders them.
class Voices {
 public:
  // More one-shots of one clip than this add only noise: a new one takes the place of the oldest.
  static constexpr int kMaxCopies = 3;

  // `id` is the caller's number for the voice, above 0.
  void Start(int id, const std::shared_ptr<Recording>& recording, float volume, bool loop, double seconds);
  void SetVolume(int id, float volume);
  void Stop(int id);
  void PlayOnce(const std::shared_ptr<Recording>& recording, float volume);

  void Render(std::span<StereoFrame> output);

 private:
  struct Voice {
    int id = 0;
    std::shared_ptr<Recording> recording;
    std::unique_ptr<OggStream> stream;
    std::size_t frame = 0;
    bool loop = false;
    bool stopping = false;
    float volume = 0;
    // Follows the volume smoothly, since a jump would click.
    float gain = 0;

    std::size_t Read(std::span<StereoFrame> frames);
  };

  static Voice Prepare(const std::shared_ptr<Recording>& recording, float volume, std::size_t frame);
  void Limit(std::span<StereoFrame> output);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<StereoFrame> scratch_;
  float limiterGain_ = 1;
};

}  // namespace wk
