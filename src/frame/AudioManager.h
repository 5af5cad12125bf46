#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "state/config/MissionSetting.h"

namespace wk {

// The game's sound, for the whole run: effects at the player's volume, and music and ambience that fade from clip to
// clip and resume where they left off. It makes its own three sources.
class AudioManager : public Component {
 public:
  enum class SourceType { music, ambient };

  static inline Handle<AudioManager> instance;

  static inline const AudioClip startScreenMusic{"start"};
  static inline const AudioClip menuMusic{"menu"};
  static inline const AudioClip castleMusic{"castle"};
  static inline const AudioClip storyMusic{"story"};

  static inline const AudioClip win{"win"};
  static inline const AudioClip lose{"lose"};
  static inline const AudioClip end{"end"};

  static inline const AudioClip buildTower{"build-tower"};
  static inline const AudioClip sellTower{"sell-tower"};
  static inline const AudioClip upTowerLevel{"up-tower-level"};
  static inline const AudioClip addTowerSkill{"add-tower-skill"};
  static inline const AudioClip targetComplete{"target-complete"};
  static inline const AudioClip enterBattle{"enter-battle"};
  static inline const AudioClip startBattle{"start-battle"};
  static inline const AudioClip pauseBattle{"pause-battle"};
  static inline const AudioClip resumeBattle{"resume-battle"};
  static inline const AudioClip changeGameSpeed{"change-game-speed"};
  static inline const AudioClip waveReward{"wave-reward"};

  static inline const AudioClip chapterIn{"chapter-in"};
  static inline const AudioClip chapterOut{"chapter-out"};
  static inline const AudioClip openFullscreen{"open-fullscreen"};
  static inline const AudioClip closeFullscreen{"close-fullscreen"};
  static inline const AudioClip openPanel{"open-panel"};
  static inline const AudioClip closePanel{"close-panel"};
  static inline const AudioClip openBook{"open-book"};
  static inline const AudioClip closeBook{"close-book"};
  static inline const AudioClip openScroll{"open-scroll"};
  static inline const AudioClip closeScroll{"close-scroll"};
  static inline const AudioClip openModal_question{"open-question"};
  static inline const AudioClip closeModal_question{"close-question"};
  static inline const AudioClip openModal_alert{"open-alert"};
  static inline const AudioClip closeModal_alert{"close-alert"};

  static inline const AudioClip tapSlider{"tap-slider"};
  static inline const AudioClip getReward{"get-reward"};
  static inline const AudioClip switchElement{"switch-element"};
  static inline const AudioClip tap{"tap"};

  Handle<AudioSource> musicSource, ambientSource, soundSource;
  std::string musicBundleName = "missionmusic";
  // The clips taken from that bundle so far.
  std::map<std::string, AudioClip> bundleAudioDict;
  int maxWalkSoundCount = 2;

  static std::string ClipNameByBiomType(MissionSetting::MissionBiomType type);

  void PlayEffectSound(const AudioClip& clip, float volume = 1);

  // Target volumes are fractions of the player's music volume, and names are those of the music bundle.
  // An audible source only changes its volume; a silent one also takes the clip.
  void FadeMusic(const std::string& clip, float targetVolume, bool restartClip, SourceType sourceType);
  // Fades the present clip out and then the new one in.
  void SwitchMusic(const AudioClip& clip, float targetVolume = 1, SourceType sourceType = SourceType::music);
  void SwitchMusic(const std::string& clip, float targetVolume, SourceType sourceType);
  // The clip will next play from its start.
  void ResetClipTime(const AudioClip& clip);
  // Applies a changed music setting. Each source keeps the fraction of it that it was last faded to.
  void UpdateMusicVolume();

  // Only a few enemies are heard walking with one clip. True takes a place, which RemoveWalkSound gives back.
  bool CanPlayEnemyWalkSound(const AudioClip& clip);
  void RemoveWalkSound(const AudioClip& clip);

  void Awake() override;
  void OnEnable() override;

 private:
  // A looping source and where it is heading.
  struct Channel {
    Handle<AudioSource> source;
    float level = 0;
    RoutineHandle fade, change;

    float TargetVolume() const;
  };

  Channel& ChannelOf(SourceType type) { return channels_.at(static_cast<std::size_t>(type)); }
  // Empty while the bundle has not arrived.
  AudioClip BundleClip(const std::string& name);
  RoutineHandle StartFade(const AudioClip& clip, float level, SourceType type);
  Routine Fade(AudioClip clip, SourceType type);
  Routine Switch(AudioClip clip, float level, SourceType type);
  void RestIfSilent(AudioSource& source);
  void ClearWalkSounds() { walkSoundDict_.clear(); }

  std::array<Channel, 2> channels_;
  std::map<AudioClip, double> clipTimeDict_;
  std::map<AudioClip, int> walkSoundDict_;
};

}  // namespace wk
