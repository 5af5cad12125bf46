/*
 * Drives the audio manager through requests for effects and music, then reads the mixer's history
 * and the state of the music source. Music is loaded from bundles, so tests that play battle
 * tracks mount these first. Volumes heard are the requested volume times the player's setting, and
 * fades need time to run before a result can be read. The later tests cover limits on walking
 * sounds, the choice of clips and sounds tied to objects.
 */
#include "frame/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frame/EventManager.h"
#include "frame/PanelAudioLink.h"
#include "frame/PlaySound.h"
#include "state/DataManager.h"
#include "state/config/ContentLoader.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using enum AudioManager::SourceType;

class AudioManagerTest : public WorldTest {
 protected:
  // Members are built in this order: the mixer and the settings come before the audio manager, and
  // the source, a reference into it, comes last.
  Preferences preferences;
  Assets assets;
  Mixer mixer;
  SettingData& settings = scene.AddChild("Data").Add<DataManager>(BakedSettings()).settingData;
  AudioManager& audio = scene.AddChild("Audio").Add<AudioManager>();
  AudioSource& source = *audio.musicSource;
};

TEST_F(AudioManagerTest, EffectsFollowThePlayersVolume) {
  audio.PlayEffectSound(AudioManager::tap, 0.5f);
  audio.PlayEffectSound({});
  settings.effectVolume = 0;
  audio.PlayEffectSound(AudioManager::tap);
  // Neither the empty clip nor the effect at volume zero reaches the mixer.
  ASSERT_EQ(mixer.history.size(), 1u);
  EXPECT_FLOAT_EQ(mixer.history[0].volume, 0.225f);
}

TEST_F(AudioManagerTest, FadesInRealTimeAndResumesWhereItLeftOff) {
  audio.FadeMusic("battle-1", 1, false, music);
  EXPECT_FALSE(source.Playing()) << "the bundle has not arrived";

  assets.MountBakedBundles();
  Time::scale = 0;
  audio.FadeMusic("battle-1", 1, false, music);
  // The fade takes its first step within the call and reaches the full 0.4 in 0.2 seconds,
  // although game time is stopped.
  EXPECT_FLOAT_EQ(source.Volume(), 0.1f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
  RunFor(74.8);

  audio.SwitchMusic(AudioManager::menuMusic);
  RunFor(5);
  EXPECT_EQ(source.Clip(), AudioManager::menuMusic);
  audio.SwitchMusic(std::string("battle-1"), 1, music);
  RunFor(1);
  // The track had played for 75 seconds before the switch and one more since its return. The 5
  // seconds of menu music do not count.
  EXPECT_NEAR(source.Position(), 76, 0.2);

  audio.FadeMusic("battle-1", 0, false, music);
  RunFor(1);
  EXPECT_FALSE(source.Playing());
  // Passing true starts the track from its beginning instead of resuming.
  audio.FadeMusic("battle-1", 1, true, music);
  EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioManagerTest, TheLatestOfOverlappingRequestsWins) {
  assets.MountBakedBundles();
  audio.SwitchMusic(AudioManager::menuMusic);
  // A few frames leave the first switch unfinished when the second request comes.
  Frames(4);
  audio.SwitchMusic(AudioManager::castleMusic);
  RunFor(1);
  EXPECT_EQ(source.Clip(), AudioManager::castleMusic);

  audio.SwitchMusic(std::string("battle-2"), 0.5f, music);
  Frames(1);
  audio.FadeMusic("battle-2", 0.75f, false, music);
  RunFor(1);
  EXPECT_EQ(source.Clip().Name(), "battle-2");
  // The later request's 0.75 times the player's 0.4 gives 0.3, so the fade of the earlier one must
  // not go on towards 0.5.
  EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
}

TEST_F(AudioManagerTest, TheSliderBringsBackTheMusicThatWasAskedForWhileMuted) {
  assets.MountBakedBundles();
  audio.SwitchMusic(AudioManager::menuMusic);
  RunFor(1);
  settings.musicVolume = 0;
  audio.UpdateMusicVolume();
  // While muted, the request is only remembered, along with its volume: once the setting is back,
  // 0.8 times 0.5 gives 0.4.
  audio.SwitchMusic(std::string("battle-3"), 0.5f, music);
  RunFor(1);
  EXPECT_FALSE(source.Playing());

  settings.musicVolume = 0.8f;
  audio.UpdateMusicVolume();
  EXPECT_TRUE(source.Playing());
  EXPECT_EQ(source.Clip().Name(), "battle-3");
  EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
  EXPECT_FALSE(audio.ambientSource->Playing());
}

TEST_F(AudioManagerTest, OnlySoManyEnemiesAreHeardWalking) {
  audio.maxWalkSoundCount = 1;
  // Removing a sound that was never counted must not push the count below zero, or two would pass
  // the limit of one.
  audio.RemoveWalkSound("paws");
  EXPECT_TRUE(audio.CanPlayEnemyWalkSound("paws"));
  EXPECT_FALSE(audio.CanPlayEnemyWalkSound("paws"));
  EXPECT_TRUE(audio.CanPlayEnemyWalkSound("boots"));
  audio.RemoveWalkSound("paws");
  EXPECT_TRUE(audio.CanPlayEnemyWalkSound("paws"));
  // A successful question takes the place itself, so "paws" is full before each event and only a
  // reset lets it pass again.
  for (auto* event : {&EventManager::OnPause, &EventManager::OnSceneLoaded}) {
    event->Raise();
    EXPECT_TRUE(audio.CanPlayEnemyWalkSound("paws"));
  }
}

TEST_F(AudioManagerTest, EveryBiomeAndKindOfWindowHasClipsOfItsOwn) {
  assets.MountBakedBundles();
  std::set<AudioClip> clips;
  for (int biome = 0; biome < 8; ++biome) {
    clips.insert(AudioManager::ClipNameByBiomType(static_cast<MissionSetting::MissionBiomType>(biome)));
  }
  for (int type = 0; type < 6; ++type) {
    const auto& link = scene.AddChild("Window").Add<PanelAudioLink>(static_cast<PanelAudioLink::PanelType>(type));
    clips.insert({link.openSound(), link.closeSound()});
  }
  // Eight biomes and an opening and closing sound for six windows make 20. The set drops
  // duplicates, so the sum holds only if no clip is shared.
  EXPECT_EQ(clips.size(), 20u);
  for (const AudioClip& clip : clips) EXPECT_GT(mixer.Seconds(clip), 0) << clip.Name();
}

TEST_F(AudioManagerTest, ObjectsSoundAtTheirMoments) {
  Object& thing = scene.AddChild("Thing");
  Button& button = thing.Add<Button>();
  thing.Add<PlaySound>(PlaySound::Type::button, "tap");
  thing.Add<PlaySound>(PlaySound::Type::enable, "chest");
  thing.Add<PlaySound>(PlaySound::Type::disable, "coin");
  // The object has no toggle, so this sound must stay silent.
  thing.Add<PlaySound>(PlaySound::Type::toggle, "crit");
  Frames(1);
  button.onClick.Raise();
  thing.SetActive(false);

  std::vector<std::string> heard;
  for (const Mixer::Played& played : mixer.history) heard.push_back(played.clip.Name());
  EXPECT_THAT(heard, testing::ElementsAre("chest", "tap", "coin"));
}

}  // namespace
}  // namespace wk
