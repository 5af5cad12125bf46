/*
 * Checks that the bestiary describes only enemies already met, first with the few of the starting
 * state and then with all of them.
 */
#include "battle/flow/WaveGenerator.h"
#include "castle/BestiaryManager.h"
#include "engine/storage/Preferences.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

using BestiaryTest = CastleTest;

TEST_F(BestiaryTest, OnlyEnemiesThatWereMetAreDescribed) {
  Open("Bestiary");
  EXPECT_EQ(game.TextOf("Met"), "Creatures met: 6");
  EXPECT_TRUE(game.Sees("MobName"));
  game.Tap("Cards/thornboar");
  EXPECT_FALSE(game.Sees("MobName"));

  const auto& enemies = DataManager::setting->enemySettings;
  // Storing 0 is enough to count as met, so the key's presence matters and not its value.
  for (const EnemySetting* enemy : enemies) Preferences::Get().SetInt(WaveGenerator::MetKey(*enemy), 0);
  ReloadMenu();
  OpenCastle();
  Open("Bestiary");
  EXPECT_EQ(game.TextOf("Met"), "Creatures met: " + std::to_string(enemies.size()));
  for (const auto& card : FindWindow(menu().NormalPanels, "Bestiary")->AllInChildren<BestiaryCard>()) {
    card->SelectCardButton();
    game.Frame();
    // A leftover angle bracket would mean that a markup tag reached the screen as plain text.
    EXPECT_EQ(game.Tree().find('<'), std::string::npos) << "a mark is left in the texts of " << card->setting->id;
  }
}

}  // namespace
}  // namespace wk
