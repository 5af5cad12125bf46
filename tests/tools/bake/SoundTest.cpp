/*
 * Checks the sound bake from its sources to its finished clips. Broken recipes and scores must
 * fail with the right line, synthesised waves must have the expected length, pitch and loudness,
 * and the baked clips are decoded to check their peaks and loop ends.
 */
#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesiser.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Recording.h"

namespace wk::sound {
namespace {

const std::string kScoreHead = "X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";

// "line: message" of the error that `bake` throws.
std::string ErrorOf(auto bake) {
  // Catches only SourceError; another exception escapes and fails the test.
  try {
    bake();
  } catch (const SourceError& error) {
    return fmt::format("{}: {}", error.line, error.what());
  }
  return "no error";
}

TEST(SoundBake, ABrokenRecipeNamesItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{sine: 440, lenght: 1}", "3: 'lenght' means nothing here"},
      {"{sine: H4}", "3: expected a number"},
      {"{sine: 440, saw: 220}", "3: a layer has exactly one source"},
      {"{sine: 440, gain: 1, gain: 2}", "3: 'gain' is given twice"},
      {"{sine: 440, gain: 0}", "2: these layers make no sound"},
      {"{sine: 440}\necho: {like: bop}", "4: no sound above is called 'bop'"}};
  for (const auto& [layer, error] : cases) {
    const std::string yaml = "beep:\n  layers:\n    - " + layer + "\n";
    EXPECT_THAT(ErrorOf([&] { Synthesise(ReadRecipes(yaml).at(0)); }), testing::StartsWith(error));
  }
}

TEST(SoundBake, ABrokenScoreNamesItsLine) {
  EXPECT_THAT(ErrorOf([] { PerformScore(kScoreHead + "V:1\nC D | E F |\nV:2\nZ3 |\n"); }),
              testing::StartsWith("9: this voice has 3 bars"));
  EXPECT_THAT(ErrorOf([] { PerformScore(kScoreHead + "V:1\nC D | E F |\nC D E | C D |\n"); }),
              testing::StartsWith("9: "));
}

TEST(SoundBake, ALoopIsAsLongAsItsBarsAndItsLastNoteRingsOverItsStart) {
  Wave wave = PerformScore(kScoreHead + "V:1\n%%MIDI program 46\nZ1 | z C |\n");
  EXPECT_EQ(wave.Frames(), FramesIn(2));
  // The score begins with a rest, so sound in the first tenth of a second can only be the tail of
  // the last note, wrapped round from the end.
  wave.Resize(FramesIn(0.1));
  EXPECT_GT(wave.Peak(), 0.01f);
}

TEST(SoundBake, ANoteHasItsPitchAndLoudness) {
  const Wave wave = Synthesise(ReadRecipes("a: {loudness: -20, layers: [{sine: B5, length: 1, release: 0.01}]}").at(0));
  int cycles = 0;
  // Each cycle rises through zero once, so one second of B5, about 987.8 Hz, gives some 988
  // crossings.
  for (std::size_t i = 1; i < wave.Frames(); ++i) cycles += wave.channels[0][i - 1] < 0 && wave.channels[0][i] >= 0;
  EXPECT_NEAR(cycles, 988, 2);
  // Near 1 kHz a tone's loudness is its peak level in decibels.
  EXPECT_NEAR(20 * std::log10(wave.Peak()), -20, 1);
}

TEST(SoundBake, NoClipIsSilentOrClipsAndLoopsCloseWithoutAClick) {
  Assets assets;
  assets.MountBakedBundles();
  // Shared by the three folders, so a sound and a piece of music may not have the same name
  // either.
  std::set<std::string> names;
  for (const char* folder : {"sounds", "music", "ambience"}) {
    ASSERT_FALSE(assets.List(folder).empty());
    for (const std::string& asset : assets.List(folder)) {
      SCOPED_TRACE(asset);
      EXPECT_TRUE(names.insert(std::filesystem::path(asset).stem()).second) << "two clips share this name";
      const Recording recording(assets.Read(asset));
      std::vector<StereoFrame> frames(recording.frames);
      OggStream(recording.ogg).Read(frames);
      float peak = 0;
      for (const StereoFrame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.02f), testing::Lt(1.f)));
      // Clips longer than 30 seconds are held to be loops: a jump from the last sample to the
      // first would be heard as a click.
      if (recording.Seconds() > 30) {
        EXPECT_NEAR(frames.back().left, frames.front().left, 0.06f);
      }
    }
  }
}

}  // namespace
}  // namespace wk::sound
