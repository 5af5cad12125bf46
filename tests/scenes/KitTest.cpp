/*
 * Taps through the sampler scene and checks that its texts fit and that its dropdown opens and
 * closes. TapOn finds a widget by name or text, so the tests lean on the captions that
 * BuildSampler sets. The order of the taps matters, as some targets show only after an earlier one
 * was tapped.
 */
#include "engine/audio/Mixer.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "frame/AudioManager.h"
#include "scenes/Sampler.h"
#include "scenes/kit/Kit.h"
#include "state/DataManager.h"
#include "state/config/ContentLoader.h"
#include "support/UiTest.h"

namespace wk {
namespace {

class KitTest : public UiTest {
 protected:
  KitTest() {
    scene.AddChild("Data").Add<DataManager>(BakedSettings());
    scene.AddChild("Audio").Add<AudioManager>();
    scene.AddChild("Sampler", BuildSampler);
    RunFor(0.5);
  }

  // By its visible text or its name; the front-most one.
  void TapOn(const std::string& target) {
    std::optional<Rect> found;
    for (const auto& [object, rect] : ui.AllShown()) {
      const Text* text = object->Get<Text>();
      // A later match overwrites an earlier one.
      if (object->name == target || (text && text->text == target)) found = rect;
    }
    ASSERT_TRUE(found) << target;
    Tap(found->Centre());
    RunFor(0.6);
  }

  // Members are built before the constructor's body runs, so they exist when the scene is filled.
  Preferences preferences;
  Mixer mixer;
  DrawList list;
};

TEST_F(KitTest, EveryPageDrawsWithNoMissingPictureAndNoTextCutShort) {
  // Да shuts the window that Build opened, and Fight the one that Scroll opened, which clears the
  // way for the next tap.
  for (const char* target : {"Castle", "Build", "Да", "Controls", "Frames", "Scroll", "Fight", "Book"}) {
    TapOn(target);
    list.Reset(screen.Size());
    ui.Draw(list);
    for (const auto& [object, rect] : ui.AllShown()) {
      const Text* text = object->Get<Text>();
      EXPECT_FALSE(text && (text->Laid().overflows || text->Laid().lacksGlyph)) << text->text;
    }
  }
}

TEST_F(KitTest, ADropdownLiesOverItsNeighboursAndClosesOnAChoiceOrATouchElsewhere) {
  const Dropdown& dropdown = *scene.GetInChildren<Dropdown>();
  // English is the caption of the closed list; Русский is the second choice, hence value 1.
  for (const char* target : {"Controls", "English", "Русский"}) TapOn(target);
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_FALSE(dropdown.list->ActiveSelf());
  TapOn("Русский");
  EXPECT_TRUE(dropdown.list->ActiveSelf());
  TapOn("Conditions");
  EXPECT_FALSE(dropdown.list->ActiveSelf());
}

}  // namespace
}  // namespace wk
