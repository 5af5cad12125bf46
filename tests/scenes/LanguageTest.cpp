/*
 * Starts the game in Russian, opens one screen after another and switches the language while each
 * is showing. A label passes when no Russian letter is left in it after the switch to English, so
 * texts must be refreshed in place and not only when their window opens. The language returns to
 * Russian after each check, which gives the next screen something to translate.
 */
#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "frame/LocalizationManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class LanguageTest : public CastleTest {
 protected:
  LanguageTest() : CastleTest({.language = "ru"}) {}
  void SetUp() override { EnterMenu(); }

  // Switches to English and back, and fails for each text that stayed behind.
  void ExpectEverythingFollows() {
    game.Wait(1);
    LocalizationManager::SetLanguage("en");
    game.Wait(0.5);
    for (const Ui::Shown& shown : Ui::Get().AllShown()) {
      const Text* label = shown.object->Get<Text>();
      // The name of a language is written in that language, so it rightly stays.
      if (!label || label->text == "Русский") continue;
      const bool russian =
          std::ranges::any_of(DecodeUtf8(label->text), [](char32_t c) { return c >= U'А' && c <= U'я'; });
      EXPECT_FALSE(russian) << shown.object->Path() << ": " << label->text;
    }
    LocalizationManager::SetLanguage("ru");
    game.Wait(0.5);
  }
};

TEST_F(LanguageTest, EveryWindowOfTheMenuFollowsTheLanguage) {
  // Locked or empty windows would show fewer texts to check.
  Play("do UnlockAllBuildings\ndo AddResources\ndo AddFirstVolume");
  ExpectEverythingFollows();
  menu().ChapterIn();
  ExpectEverythingFollows();
  menu().ChapterOut();
  game.Wait(1);
  OpenCastle();

  for (const Handle<Object>& window : menu().NormalPanels) {
    // Letters stay in the language that the backend sent them in.
    if (window->name == "StoryManager" || window->name == "Mail") continue;
    menu().OpenNormalPanel(window->name);
    ExpectEverythingFollows();
  }
  // The book's pages are opened with no other panel left in front.
  menu().ClosePanels();
  game.Wait(1);
  for (const Handle<Object>& page : menu().BookPanels) {
    menu().OpenBookPanel(page->name);
    ExpectEverythingFollows();
  }
  SingletoneCanvasManager::instance->ShowMenuSettings();
  ExpectEverythingFollows();
}

TEST_F(LanguageTest, ThePagesOfPlotsAndTowersFollowTheLanguage) {
  Play("mission test");
  GameManager& battle = *GameManager::instance;
  // The pause keeps the battle from moving on during the waits of each check.
  battle.SetGameState(GameState::pause);
  battle.SelectTower(*BuildManager::instance->towerList.at(0));
  UIManager::instance->ShowUniqueBuildingPanel(true);
  ExpectEverythingFollows();

  // The first plot with no tower on it; the map has to offer at least one.
  battle.selectedTile = *std::ranges::find_if(Field::instance->buildTiles,
                                              [](const auto& tile) { return !BuildManager::instance->TowerOn(*tile); });
  UIManager::instance->ShowBuildPanel(true);
  // The first tap picks the archer, whose page is then checked; the second builds it and ends on
  // TowerPanel.
  Play("wait 0.5\ntap Build-archer");
  ExpectEverythingFollows();
  Play("tap Build-archer\nuntil TowerPanel 1");
  ExpectEverythingFollows();
}

TEST_F(LanguageTest, ABattleFollowsTheLanguage) {
  Play("mission 6");
  ExpectEverythingFollows();
  for (const char* control : {"CastleHealth", "WaveCounter", "Menu"}) {
    game.Tap(control);
    ExpectEverythingFollows();
  }
  SingletoneCanvasManager::instance->ShowGameplaySettings();
  ExpectEverythingFollows();
}

}  // namespace
}  // namespace wk
