#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

namespace wk {

class Voices;
struct Recording;

// Finds clips among the assets and sends them to the sound device. Without a device it is silent and decodes nothing,
// while everything else behaves the same. The game plays through AudioSource.
class Mixer : public Service<Mixer> {
 public:
  enum class Output { silent, device };

  struct Played {
    AudioClip clip;
    float volume;
  };

  // The latest starts, oldest first, for tests and tools to read and clear.
  std::deque<Played> history;

  explicit Mixer(Output output = Output::silent);
  ~Mixer();

  // 0 for an empty clip, and for a missing or damaged one, which is logged once as a fault.
  double Seconds(const AudioClip& clip);

  void PlayOnce(const AudioClip& clip, float volume);
  // Gives the number of the voice, for the two calls below; 0 when there is nothing to play.
  int Start(const AudioClip& clip, float volume, bool loop, double fromSeconds);
  void SetVolume(int voice, float volume);
  void Stop(int voice);

 private:
  void OpenDevice();
  const std::shared_ptr<Recording>& Find(const AudioClip& clip);
  void IndexAssets();
  void Remember(const AudioClip& clip, float volume);

  // Asset names by clip name, as of that revision of the assets.
  std::map<std::string, std::string> assetNames_;
  int assetRevision_ = -1;
  // Null for a clip that could not be read.
  std::map<AudioClip, std::shared_ptr<Recording>> recordings_;
  // Null without a device.
  std::unique_ptr<Voices> voices_;
  std::uint32_t device_ = 0;
  int lastVoice_ = 0;
};

}  // namespace wk
