/*
 * Checks sound at two levels. The voices are rendered straight into memory, where peaks and jumps
 * between neighbouring samples reveal loudness and clicks. Audio sources and the mixer are tested
 * for timekeeping, missing clips and absent devices, so no loudspeaker is needed.
 */
#include <gmock/gmock.h>

#include "bake/sound/Wave.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voices.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

// A 100 Hz tone, which fits any whole number of seconds exactly.
std::shared_ptr<Recording> Tone(double seconds, float peak) {
  sound::Wave wave;
  for (std::size_t i = 0; i < sound::FramesIn(seconds); ++i) {
    // One period is 441 frames, which is 100 Hz at 44100 frames a second.
    for (auto& channel : wave.channels) channel.push_back(peak * std::sin(2 * kPi * (i % 441) / 441));
  }
  return std::make_shared<Recording>(wave.EncodeOgg());
}

struct Heard {
  float peak = 0;
  float largestJump = 0;
};

// Rendering moves the voices on, so successive calls hear successive stretches of sound. The left
// channel alone is measured.
Heard Listen(Voices& voices, double seconds) {
  std::vector<StereoFrame> output(sound::FramesIn(seconds));
  voices.Render(output);
  Heard heard;
  for (std::size_t i = 1; i < output.size(); ++i) {
    heard.peak = std::max(heard.peak, std::abs(output[i].left));
    heard.largestJump = std::max(heard.largestJump, std::abs(output[i].left - output[i - 1].left));
  }
  return heard;
}

TEST(Voices, KeptAndStreamedClipsLoopAndStopWithoutAClick) {
  for (const double seconds : {1, 6}) {
    Voices voices;
    // Starting half a second before the end puts the loop's seam inside the first second heard.
    // The tone itself moves by less than 0.004 a frame at this volume, so a jump of 0.02 would be
    // a click.
    voices.Start(1, Tone(seconds, 0.5f), 0.5f, true, seconds - 0.5);
    EXPECT_LT(Listen(voices, 1).largestJump, 0.02f);
    // 0.1025 seconds is ten and a quarter periods, so the stop below falls on the crest, where a
    // hard cut would be loudest.
    EXPECT_NEAR(Listen(voices, 0.1025).peak, 0.25f, 0.02f);
    voices.Stop(1);
    const Heard ending = Listen(voices, 0.1);
    EXPECT_GT(ending.peak, 0.1f);
    EXPECT_LT(ending.largestJump, 0.02f);
    EXPECT_EQ(Listen(voices, 0.1).peak, 0);
  }
}

TEST(Voices, ACrowdOfOneClipIsNoLouderThanAFew) {
  Voices voices;
  const auto tone = Tone(2, 0.1f);
  // Twenty starts at the same instant sound like one.
  for (int i = 0; i < 20; ++i) voices.PlayOnce(tone, 1);
  EXPECT_NEAR(Listen(voices, 0.1).peak, 0.1f, 0.02f);
  for (int i = 0; i < 10; ++i) {
    voices.PlayOnce(tone, 1);
    // A gap of 0.1 seconds is ten whole periods, so the copies stay in phase and their peaks add
    // up to the limit.
    Listen(voices, 0.1);
  }
  EXPECT_NEAR(Listen(voices, 0.1).peak, 0.1f * Voices::kMaxCopies, 0.03f);
  Listen(voices, 2);
  EXPECT_EQ(Listen(voices, 0.1).peak, 0);
}

TEST(Voices, LoudClipsTogetherDoNotClip) {
  Voices voices;
  // Each call makes a new recording, so the limit on copies of one clip does not apply. Added
  // plainly, the peaks would reach 3.5.
  for (int i = 0; i < 5; ++i) voices.PlayOnce(Tone(1, 0.7f), 1);
  EXPECT_THAT(Listen(voices, 0.5).peak, testing::AllOf(testing::Gt(0.8f), testing::Lt(1.f)));
}

class AudioSourceTest : public WorldTest {
 protected:
  Assets assets;
  Mixer mixer;
  AudioSource& source = scene.AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
  source.SetClip("win");
  const double length = mixer.Seconds("win");
  source.Play();
  RunFor(1);
  source.Pause();
  RunFor(1);
  EXPECT_NEAR(source.Position(), 1, 0.001);

  source.Play();
  // Stops 0.1 seconds short of the end; the next 0.2 seconds pass it.
  RunFor(length - 1.1);
  EXPECT_TRUE(source.Playing());
  RunFor(0.2);
  EXPECT_FALSE(source.Playing());

  source.SetLoop(true);
  source.Play();
  RunFor(length + 0.5);
  EXPECT_NEAR(source.Position(), 0.5, 0.02);
  source.Owner().SetActive(false);
  EXPECT_FALSE(source.Playing());
}

TEST_F(AudioSourceTest, AMissingClipIsOneFaultUntilItsBundleArrives) {
  // An empty clip name is ignored without a fault, and the three uses of the missing clip together
  // report one.
  source.PlayOneShot({});
  source.PlayOneShot("battle-1");
  source.SetClip("battle-1");
  source.Play();
  EXPECT_FALSE(source.Playing());
  EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr("battle-1")));

  assets.MountBakedBundles();
  // The clip is found now without being set again.
  source.Play();
  EXPECT_TRUE(source.Playing());
}

TEST(Mixer, PlaysOnWithOrWithoutADevice) {
  for (const std::string driver : {"dummy", "no-such-driver"}) {
    // Must be set before the mixer opens its device, as SDL reads it then.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    const LogCapture log;
    const Assets assets;
    Mixer mixer(Mixer::Output::device);
    mixer.PlayOnce("tap", 1);
    mixer.Stop(mixer.Start("menu", 1, true, 30));
    // Both sounds are recorded whether or not a device could be opened.
    EXPECT_EQ(mixer.history.size(), 2u);
    EXPECT_EQ(log.Contains("without sound"), driver != "dummy");
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace wk
