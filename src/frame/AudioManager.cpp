/*
 * Runs music and ambience as two channels, each a looping source with a level to reach, and plays
 * effects as one-shots on a third source. StartFade replaces a channel's fade, and Switch chains a
 * fade to zero with a fade in of the next clip. The target is worked out anew at each step from
 * the level and the player's music volume, so a setting changed during a fade is followed. A
 * source that falls silent is paused and its position kept by clip, for the next fade in to resume
 * from.
 */
#include "frame/AudioManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

// The volume moves by a tenth every 0.05 seconds, so going from 0 to 1 takes about half a second
// of real time.
constexpr float kFadeStep = 0.1f;
constexpr float kFadeStepSeconds = 0.05f;

const SettingData& PlayerSettings() { return DataManager::instance->settingData; }

}  // namespace

std::string AudioManager::ClipNameByBiomType(MissionSetting::MissionBiomType type) {
  using enum MissionSetting::MissionBiomType;
  switch (type) {
    case valley: return "Долина";
    case forest: return "Лес";
    case meadow: return "Луг";
    case snow: return "Снега";
    case rocks: return "Горы";
    case lava: return "Лава";
    case thicket: return "Чаща";
    case cave: return "Пещера";
  }
  // Only for a value outside the cases above. BundleClip turns an empty name into an empty clip,
  // which FadeMusic ignores.
  return {};
}

void AudioManager::Awake() {
  if (!ClaimPersistent(instance)) return;
  ChannelOf(SourceType::music).source = musicSource = Owner().AddChild("Music").Add<AudioSource>();
  ChannelOf(SourceType::ambient).source = ambientSource = Owner().AddChild("Ambience").Add<AudioSource>();
  soundSource = Owner().AddChild("Effects").Add<AudioSource>();
  for (Channel& channel : channels_) {
    channel.source->SetLoop(true);
    // Fade gives a clip only to a source at volume 0, so the first fade depends on this.
    channel.source->SetVolume(0);
  }
}

void AudioManager::OnEnable() {
  Listen(EventManager::OnSceneLoaded, &AudioManager::ClearWalkSounds);
  Listen(EventManager::OnPause, &AudioManager::ClearWalkSounds);
}

void AudioManager::PlayEffectSound(const AudioClip& clip, float volume) {
  const float effectVolume = PlayerSettings().effectVolume;
  if (effectVolume > 0) soundSource->PlayOneShot(clip, effectVolume * volume);
}

void AudioManager::FadeMusic(const std::string& clip, float targetVolume, bool restartClip, SourceType sourceType) {
  Log::Info("Fade music {}, volume={}", clip, FloatText(targetVolume));
  const AudioClip loaded = BundleClip(clip);
  if (!loaded) return;
  if (restartClip) ResetClipTime(loaded);
  const Channel& channel = ChannelOf(sourceType);
  if (channel.change && channel.source->Clip() != loaded) {
    // The old clip is still on its way out, and a plain fade would bring it back.
    SwitchMusic(loaded, targetVolume, sourceType);
  } else {
    // If a switch from A to B is still fading A out when A is asked for again, the switch must be
    // dropped, or its fade in of B could still follow.
    channel.change.Stop();
    StartFade(loaded, targetVolume, sourceType);
  }
}

void AudioManager::SwitchMusic(const AudioClip& clip, float targetVolume, SourceType sourceType) {
  Channel& channel = ChannelOf(sourceType);
  channel.change.Stop();
  channel.change = StartRoutine(Switch(clip, targetVolume, sourceType));
}

void AudioManager::SwitchMusic(const std::string& clip, float targetVolume, SourceType sourceType) {
  SwitchMusic(BundleClip(clip), targetVolume, sourceType);
}

// With the entry gone, Fade's lookup makes a new one at 0. A clip that is playing is not rewound
// by this.
void AudioManager::ResetClipTime(const AudioClip& clip) { clipTimeDict_.erase(clip); }

void AudioManager::UpdateMusicVolume() {
  for (const Channel& channel : channels_) {
    // Such a channel is silent or fading out, and no setting changes its target. Skipping it lets
    // a fade out run to its end.
    if (channel.level == 0) continue;
    channel.source->SetVolume(channel.TargetVolume());
    // A source that was paused while the setting was 0 has to be started again when the setting
    // rises.
    if (channel.TargetVolume() > 0) channel.source->Play();
    RestIfSilent(*channel.source);
  }
}

bool AudioManager::CanPlayEnemyWalkSound(const AudioClip& clip) {
  // A clip not seen before starts at 0. With a maximum of 2, the third enemy is refused until a
  // place is given back.
  int& count = walkSoundDict_[clip];
  if (count >= maxWalkSoundCount) return false;
  ++count;
  return true;
}

void AudioManager::RemoveWalkSound(const AudioClip& clip) {
  // Places may be given back after ClearWalkSounds has emptied the map; the check keeps the count
  // from going below 0.
  if (int& count = walkSoundDict_[clip]; count > 0) --count;
}

float AudioManager::Channel::TargetVolume() const { return Clamp01(level * PlayerSettings().musicVolume); }

AudioClip AudioManager::BundleClip(const std::string& name) {
  if (name.empty() || !Assets::Get().Mounted(musicBundleName)) return {};
  return bundleAudioDict.try_emplace(name, name).first->second;
}

// A source has one fade at a time: two that pulled opposite ways would never end.
RoutineHandle AudioManager::StartFade(const AudioClip& clip, float level, SourceType type) {
  Channel& channel = ChannelOf(type);
  channel.fade.Stop();
  // Set before the routine starts, because Fade reads its target from the channel.
  channel.level = level;
  channel.fade = StartRoutine(Fade(clip, type));
  return channel.fade;
}

Routine AudioManager::Fade(AudioClip clip, SourceType type) {
  const Channel& channel = ChannelOf(type);
  AudioSource& source = *channel.source;
  if (source.Volume() == 0) {
    source.SetClip(clip);
    source.SetPosition(clipTimeDict_[clip]);
  }
  if (channel.TargetVolume() > 0) source.Play();
  // The loop ends on exact equality, so it relies on MoveTowards landing on the target: from 0.25
  // to 0 the steps are 0.15, 0.05 and 0.
  while (source.Volume() != channel.TargetVolume()) {
    source.SetVolume(MoveTowards(source.Volume(), channel.TargetVolume(), kFadeStep));
    RestIfSilent(source);
    co_await RealSeconds(kFadeStepSeconds);
  }
}

Routine AudioManager::Switch(AudioClip clip, float level, SourceType type) {
  const RoutineHandle fadeOut = StartFade(ChannelOf(type).source->Clip(), 0, type);
  co_await fadeOut;
  // Without a clip the channel simply stays silent, so switching to an empty clip is a fade out.
  if (clip) StartFade(clip, level, type);
}

void AudioManager::RestIfSilent(AudioSource& source) {
  if (source.Volume() > 0) return;
  source.Pause();
  clipTimeDict_[source.Clip()] = source.Position();
}

}  // namespace wk
