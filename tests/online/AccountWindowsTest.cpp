/*
 * Plays through the windows for the profile, settings, account, mail and rating as a player would,
 * by taps and typing. What a window shows is read from the screen, and what it stores from the
 * game's data. Many tests then restart the game and enter the menu again, which separates what was
 * saved from what only lived in memory.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/LoginManager.h"
#include "online/RatingManager.h"
#include "online/SetPlayerName.h"
#include "playtest/Targets.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountWindowsTest : public MenuTest {
 protected:
  // What holds after this call has been through storage, since the game was started anew.
  void ComeBack() {
    game.Restart();
    EnterMenu();
  }
  // The tap gives the field the input, and its old text is cleared directly, so what is typed is
  // the whole content. The field must be on screen, as the first target found is used without a
  // check.
  void Retype(std::string_view field, const std::string& text) {
    game.Tap(field);
    FindTargets(field).front().object->Require<InputField>().text.clear();
    game.Type(text);
  }
};

TEST(SetPlayerName, AllowsLettersDigitsAndIdeographsOnly) {
  for (const char* name : {"Warden7", "Мирослава2", "Ёж", "城主"}) EXPECT_TRUE(SetPlayerName::ValidPass(name)) << name;
  // Refused besides spaces and signs are an accented Latin letter, a Japanese kana, a trailing
  // line break and a byte that is not valid UTF-8.
  for (const char* name : {"", "Sir Bob", "a_b", "é", "ひ", "<b>", "a\n", "\xff"}) {
    EXPECT_FALSE(SetPlayerName::ValidPass(name)) << name;
  }
}

TEST_F(AccountWindowsTest, ANewNameAndFaceOutlastARestart) {
  Play("tap ProfileButton\ntap Rename\nwait 0.5");
  // The key press adds no character of its own: the field holds just the typed text.
  Input::Get().PressKey(Key{'s'});
  game.Type("Sir Bob");
  EXPECT_EQ(game.TextOf("Modal Nickname Change/Input"), "Sir Bob") << "typing replaces the old name, without a tap";
  // The space makes the name invalid, so the window stays open with its prompt and the field can
  // be filled again.
  game.Tap("Confirm");
  EXPECT_THAT(game.TextOf("Prompt"), HasSubstr("Letters and digits only"));
  Retype("Modal Nickname Change/Input", "Мира城主");
  Play(R"(
    tap Confirm
    tap ProfilePersonal/Avatar
    tap "Avatar 5"
    tap Ok)");
  EXPECT_EQ(game.TextOf("ProfilePersonal/Nickname"), "Мира城主");
  // The accepted name mixes Cyrillic with ideographs, so the label needs glyphs for both.
  EXPECT_FALSE(menu().playerNickname->Laid().lacksGlyph);

  ComeBack();
  EXPECT_EQ(game.TextOf("Nickname"), "Мира城主");
  EXPECT_EQ(data().allPlayerData.avatarID, 5);
}

TEST_F(AccountWindowsTest, SettingsApplyAtOnceAndOutlastARestart) {
  const std::string before = WriteJson(data().settingData);
  Play("tap SettingsButton\nwait 0.5");
  EXPECT_EQ(WriteJson(data().settingData), before) << "opening changes nothing";
  EXPECT_FALSE(game.Sees("no_personal_ads"));
  // A tap on the slider lands in its middle, hence the volume near 0.5 below. The wait of 0 for
  // the Russian title demands that the language changes at once.
  Play(R"(
    tap music/Slider
    tap hide_hints/Switch
    tap thirty_frames/Switch
    tap "Language ru"
    until "Settings/Настройки" 0
    tap AccountTab
    tap identity/copy)");
  EXPECT_EQ(Screen::Get().targetFrameRate, 30);
  EXPECT_EQ(Platform::Get().Clipboard(), data().allPlayerData.authIdent);
  // The full identity goes to the clipboard but must not appear anywhere on the screen.
  EXPECT_THAT(game.Tree(), Not(HasSubstr(data().allPlayerData.authIdent)));
  Play("tap Settings/Close\nwait 0.5");

  ComeBack();
  EXPECT_NEAR(data().settingData.musicVolume, 0.5f, 0.01f);
  EXPECT_FALSE(data().settingData.battleIndicatorsOn);
  EXPECT_EQ(data().settingData.language, "ru");
}

TEST_F(AccountWindowsTest, TheDeviceRowOfANewGameShowsTheDeviceAsTheOneInUse) {
  // The row depends on this being a first launch, so the test stops here if it is not.
  ASSERT_TRUE(data().isFirstLaunch);
  Play("tap SettingsButton\ntap AccountTab\nwait 0.5");
  const std::string identity = MaskedIdentity(DataFolder::Get().DeviceIdentifier());
  // The quotes make the masked identity match as a whole text, not as part of a longer one.
  EXPECT_THAT(game.Tree(), HasSubstr(fmt::format("\"{}\"", identity)));
  EXPECT_THAT(game.Tree(), Not(HasSubstr("Not linked yet")));
  EXPECT_FALSE(game.Sees("Link"));
  EXPECT_TRUE(game.Sees("LogIn"));
}

TEST_F(AccountWindowsTest, DeletingTakesTheExactWordAndLeavesNothingBehind) {
  const int account = LoginManager::PlayerId();
  Play("tap SettingsButton\ntap AccountTab\ntap DeleteAccount");
  // Case and a trailing space both count. Each wrong word leaves the alert open and the game
  // running, or the next Retype would find no field.
  for (const char* wrong : {"delete", "DELETE "}) {
    Retype("DeleteAccountAlert/Input", wrong);
    Play("tap Confirm\nwait 0.5");
  }
  Retype("DeleteAccountAlert/Input", "DELETE");
  game.Tap("Confirm");
  game.Until([this] { return !game.Running(); }, "the game to quit");
  // A file that is gone passes as well as one without the save.
  EXPECT_THAT(ReadFileIfPresent(folder / "preferences").value_or(""), Not(HasSubstr("dataSave")));

  // The next start must behave like a first one: it asks for consent again and gets a different
  // player id.
  game.Restart();
  game.Until("UserConcernModal");
  EXPECT_NE(LoginManager::PlayerId(), account);
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.damaged"));
}

TEST_F(AccountWindowsTest, LoggingInAgainSaysSoOnceItHasSucceeded) {
  Play("tap SettingsButton\ntap AccountTab\nwait 0.5");
  EXPECT_FALSE(game.Sees("LoggedIn"));
  game.Tap("LogIn");
  // The tap alone proves nothing yet, so the note may appear only after the answer, which the next
  // line waits for.
  EXPECT_FALSE(game.Sees("LoggedIn")) << "not before the backend has answered";
  game.Until("LoggedIn");
  // Leaving the tab and returning to it clears the note.
  Play("tap GameTab\ntap AccountTab\nwait 0.5");
  EXPECT_FALSE(game.Sees("LoggedIn")) << "it tells of that login only";
}

TEST_F(AccountWindowsTest, NotDeletingLeadsBackToTheAccountTab) {
  // Both ways out must close the alert and lead back to the tab, from which settings can still be
  // closed for the next round.
  for (const char* way : {"Keep", "DeleteAccountAlert/Close"}) {
    SCOPED_TRACE(way);
    Play(fmt::format("tap SettingsButton\ntap AccountTab\ntap DeleteAccount\ntap {}\nwait 0.5", way));
    EXPECT_FALSE(game.Sees("DeleteAccountAlert"));
    EXPECT_TRUE(game.Sees("DeleteAccount")) << "on the account tab";
    Play("tap Settings/Close\nwait 0.5");
  }
  EXPECT_TRUE(game.Running());
}

TEST_F(AccountWindowsTest, MailIsReadForGoodButPutAwayOnlyForTheRun) {
  Play("tap MailButton\nwait 0.5");
  EXPECT_EQ(game.TextOf("Subject"), "Welcome to the Castle");
  game.Tap("ReadAll");
  EXPECT_TRUE(data().mailDatas.back().isRead);
  EXPECT_FALSE(game.Sees("ReadAll"));
  game.Tap("PutAway");
  EXPECT_EQ(game.TextOf("Subject"), "Nothing here yet");

  ComeBack();
  // Both mails are back although they had been put away, but their read marks were saved.
  ASSERT_EQ(data().mailDatas.size(), 2);
  EXPECT_TRUE(std::ranges::all_of(data().mailDatas, &MailData::isRead));
  Play("tap MailButton\ntap NewsTab");
  EXPECT_EQ(game.TextOf("Subject"), "News of the Kingdom");
}

TEST_F(AccountWindowsTest, TheRatingSortsSearchesAndShowsProfiles) {
  Play("tap RatingButton\ntap ByWar");
  const RatingManager& rating = *RatingManager::instance;
  ASSERT_EQ(rating.ratingItems.size(), 15);
  // The points are compared as numbers, because as text "9" would rank above "10". Equal
  // neighbours are allowed.
  EXPECT_TRUE(std::ranges::is_sorted(rating.ratingItems, std::greater(),
                                     [](const auto& row) { return std::stoi(row->warPoints->text); }));

  std::string name = rating.ratingItems.back()->nickname->text;
  // Searching replaces the rows, so the name is kept in its own string for the tap on the result.
  const std::string wanted = name;
  // The capitals show that the search ignores case.
  std::ranges::transform(name, name.begin(), ::toupper);
  Retype("Search", name);
  ASSERT_EQ(rating.ratingItems.size(), 1);
  Play("tap " + wanted + "\nuntil OtherProfile 1");
}

TEST_F(AccountWindowsTest, SettingsAreKeptWhenTheGameClosesOverTheirWindow) {
  Play("tap SettingsButton\nwait 0.5\ntap thirty_frames/Switch");
  // The settings window is still open here, so the switch must be saved without its Close button.
  ComeBack();
  EXPECT_TRUE(data().settingData.thirtyFPS);
}

}  // namespace
}  // namespace wk
