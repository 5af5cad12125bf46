/*
 * Turns clip names into recordings and passes starts, volumes and stops on to the Voices that
 * SDL's callback renders from. Find looks clips up and rebuilds the index of names when the asset
 * revision has moved. Without a device voices_ stays null, yet clips are still found, numbered and
 * remembered.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Voices.h"
#include "engine/core/Log.h"

namespace wk {
namespace {

constexpr const char* kClipFolders[] = {"sounds", "music", "ambience"};
constexpr std::size_t kHistoryLength = 256;
constexpr int kDeviceBufferFrames = 1024;

}  // namespace

Mixer::Mixer(Output output) {
  if (output == Output::device) OpenDevice();
}

Mixer::~Mixer() {
  if (!device_) return;
  // Closing the device ends the callback, which must happen before voices_ is destroyed, after
  // this body.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double Mixer::Seconds(const AudioClip& clip) {
  const auto& recording = Find(clip);
  return recording ? recording->Seconds() : 0;
}

void Mixer::PlayOnce(const AudioClip& clip, float volume) {
  const auto& recording = Find(clip);
  if (!recording) return;
  Remember(clip, volume);
  if (voices_) voices_->PlayOnce(recording, volume);
}

int Mixer::Start(const AudioClip& clip, float volume, bool loop, double fromSeconds) {
  const auto& recording = Find(clip);
  if (!recording) return 0;
  Remember(clip, volume);
  // Counts up even without a device. The first voice is 1, which leaves 0 to mean none.
  ++lastVoice_;
  if (voices_) voices_->Start(lastVoice_, recording, volume, loop, fromSeconds);
  return lastVoice_;
}

void Mixer::SetVolume(int voice, float volume) {
  if (voices_) voices_->SetVolume(voice, volume);
}

void Mixer::Stop(int voice) {
  if (voices_) voices_->Stop(voice);
}

void Mixer::OpenDevice() {
  auto voices = std::make_unique<Voices>();
  SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kDeviceBufferFrames};
  // The callback keeps this raw pointer. Moving the unique_ptr into voices_ later does not change
  // the address.
  format.userdata = voices.get();
  format.callback = [](void* source, Uint8* bytes, int size) {
    // The size is in bytes, and a frame is two floats: 8192 bytes make 1024 frames.
    static_cast<Voices*>(source)->Render({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
  };
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no place given for the obtained format, SDL converts where the hardware differs, so the
  // callback gets the format asked for.
  if (started) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!device_) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  voices_ = std::move(voices);
  // SDL opens a device paused, so rendering starts only here.
  SDL_PauseAudioDevice(device_, 0);
}

const std::shared_ptr<Recording>& Mixer::Find(const AudioClip& clip) {
  if (assetRevision_ != Assets::Revision()) IndexAssets();
  // The entry goes in as null before loading. A clip that fails keeps that null, so it is neither
  // tried nor logged again until the assets change.
  const auto [entry, added] = recordings_.try_emplace(clip);
  if (added && clip) {
    try {
      const auto asset = assetNames_.find(clip.Name());
      if (asset == assetNames_.end()) throw std::runtime_error("there is no such clip");
      entry->second = std::make_shared<Recording>(Assets::Get().Read(asset->second));
    } catch (const std::runtime_error& error) {
      Log::Fault("Cannot play '{}': {}", clip.Name(), error.what());
    }
  }
  return entry->second;
}

void Mixer::IndexAssets() {
  assetRevision_ = Assets::Revision();
  // Voices that are still playing hold their own share of a recording and go on.
  recordings_.clear();
  assetNames_.clear();
  for (const char* folder : kClipFolders) {
    for (const std::string& asset : Assets::Get().List(folder)) {
      // A clip goes by its file name without folder or extension: "sounds/ui/click.ogg" is
      // "click". When two files share a name, the one from the later folder wins.
      assetNames_[std::filesystem::path(asset).stem().string()] = asset;
    }
  }
}

void Mixer::Remember(const AudioClip& clip, float volume) {
  if (history.size() == kHistoryLength) history.pop_front();
  history.push_back({clip, volume});
}

}  // namespace wk
