/*
 * Checks the path of a translated text from raw table to label. The first tests parse tables given
 * as strings and look texts up by category, language and key. The next two cover filling marks in
 * a text and choosing a language from the system's. The fixture then builds a scene with labels
 * and raises the login event, which makes the active ones take their text again in the language of
 * the settings.
 */
#include <gmock/gmock.h>

#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/LocalizedText.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TextTables.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Localization, ReadsQuotesBreaksAndCategoriesAcrossFiles) {
  // File "a" mixes both kinds of line end, a blank line and padded cells. A row with "-" for its
  // key starts a category, so "loose", which stands before it, belongs to the empty one.
  const auto texts = TextTables::Parse({{"a",
                                         "Key,ru,en\r\nloose,а,a\r\n\r\n-,Menu,\n play , Играть ,  Play \n"
                                         "hint,\"Раз, два\",\"One,[Newline]two\nthree\"\n"},
                                        {"b", "Key,ru,en,\nquit,Выход,Quit"}});
  EXPECT_EQ(texts.Text("", "en", "loose"), "a");
  EXPECT_EQ(texts.Text("Menu", "ru", "play"), "Играть");
  EXPECT_EQ(texts.Text("Menu", "ru", "hint"), "Раз, два");
  // The [Newline] mark and a real line break inside quotes both end up as a line break.
  EXPECT_EQ(texts.Text("Menu", "en", "hint"), "One,\ntwo\nthree");
  // File "b" names no category, so "quit" is found under Menu only because the category carries
  // over from file "a".
  EXPECT_EQ(texts.Text("Menu", "en", "quit"), "Quit");
  EXPECT_THAT(texts.Problems(), ElementsAre());
}

TEST(Localization, ReportsBadRowsAndMissingTexts) {
  const auto texts = TextTables::Parse({{"a", "Key,en\n-,Menu\nplay,Play\nshort\nplay,Again\nquit,Quit"}});
  EXPECT_THAT(texts.Problems(), ElementsAre(StartsWith("a:4: "), StartsWith("a:5: ")));
  EXPECT_EQ(texts.Text("Menu", "en", "play"), "Play");
  EXPECT_EQ(texts.Text("Menu", "en", "quit"), "Quit");
  const auto fails = [](const char* message) { return ThrowsMessage<std::out_of_range>(StrEq(message)); };
  EXPECT_THAT([&] { texts.Text("Shop", "en", "play"); }, fails("Category not found: Shop;en;play"));
  EXPECT_THAT([&] { texts.Text("Menu", "de", "play"); }, fails("Language not found: Menu;de;play"));
  EXPECT_THAT([&] { texts.Text("Menu", "en", "short"); }, fails("Translation not found: Menu;en;short"));
}

TEST(Localization, FillsEveryMarkButNeverOneInsideAValue) {
  // The value put in for <name> looks like a mark itself. It must stay as it is, while the <x> of
  // the pattern becomes 12.5, so filled-in text is not searched again.
  EXPECT_EQ(FillPlaceholders("<name>: {0}, {0}, <x>%", {{"<name>", "<x>"}, {"{0}", 7}, {"<x>", 12.5f}}),
            "<x>: 7, 7, 12.5%");
}

TEST(Localization, UkrainianAndRussianSystemsGetRussian) {
  Platform platform;
  for (const auto& [system, expected] : {std::pair{"ru", "ru"}, {"uk", "ru"}, {"de", "en"}}) {
    platform.language = system;
    EXPECT_EQ(LocalizationManager::GetSystemLang(), expected);
  }
}

class LocalizedTextTest : public WorldTest {
 protected:
  Text& Label(const char* category, const char* key) {
    Object& object = scene.AddChild("Label");
    Text& text = object.Add<Text>();
    object.Add<LocalizedText>(category, key);
    return text;
  }

  const Settings settings;
  Preferences preferences;
  // Members are built in the order they are declared, so settings must stay above the manager that
  // is given it.
  DataManager& data = scene.AddChild("Data").Add<DataManager>(settings);
  LocalizationManager& localization = scene.Add<LocalizationManager>();
};

TEST_F(LocalizedTextTest, FollowsTheLanguageThatTheLoginBrings) {
  Text& shown = Label("Resources", "0");
  Text& hidden = Label("Resources", "0");
  hidden.Owner().SetActive(false);

  data.settingData.language = "en";
  EventManager::OnLoggedIn.Raise();
  EXPECT_EQ(shown.text, "Gold");
  // An inactive label misses the event and keeps the Russian text it had before. Activating it is
  // what brings it up to date.
  EXPECT_EQ(hidden.text, "Золото");
  hidden.Owner().SetActive(true);
  EXPECT_EQ(hidden.text, "Gold");
}

// A missing text must not end the login, which raises the refresh, nor keep the labels after it from theirs.
TEST_F(LocalizedTextTest, ShowsTheKeyOfAMissingTextAndTellsOfItOnce) {
  data.settingData.language = "en";
  Text& missing = Label("Resources", "no such key");
  Text& after = Label("Resources", "1");
  EventManager::OnLoggedIn.Raise();
  // The second login meets the same missing text, yet one fault is expected below.
  EventManager::OnLoggedIn.Raise();
  EXPECT_EQ(missing.text, "no such key");
  EXPECT_EQ(after.text, "Wood");
  EXPECT_THAT(log.TakeFaults(), ElementsAre("Translation not found: Resources;en;no such key"));

  // Both labels now lack a text and show their keys. The messages differ from the earlier one, so
  // they are reported. For "no such key" the language is named as missing, not the key, so the
  // language is looked up first.
  data.settingData.language = "de";
  EventManager::OnLoggedIn.Raise();
  EXPECT_EQ(after.text, "1");
  EXPECT_THAT(log.TakeFaults(),
              ElementsAre("Language not found: Resources;de;no such key", "Language not found: Resources;de;1"));
}

}  // namespace
}  // namespace wk
