/*
 * Plays through the castle's magic screens as a player would, by tapping named widgets, and
 * compares what is shown with the state of the managers behind them. A shared helper raises the
 * guild and two shrines first, so that there are spells to list and move. The last test goes the
 * whole way, from paid upgrades and a learned skill to a tower and a spell inside a started
 * mission.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/CastlePanel.h"
#include "battle/flow/SpellItem.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "castle/Loadout.h"
#include "castle/MagicPanelManager.h"
#include "castle/ScienceMultipliers.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class MageGuildTest : public CastleTest {
 protected:
  // A guild whose shrines of ice and fire have taught their spells.
  void TeachIceAndFire() {
    game.Tap("MagicButton");
    game.Tap("Mage Guild Info/Close");
    // Level 0 already counts as built. These levels together teach three spells, a number the
    // first test asserts before it indexes the list.
    SetLevel(Building("mage-guild"), 0);
    SetLevel(Building("shrine-ice"), 1);
    SetLevel(Building("shrine-fire"), 0);
  }
};

TEST_F(MageGuildTest, SpellsMoveBetweenTheBookAndTheOpenSlots) {
  TeachIceAndFire();
  Open("Magic");
  MagicPanelManager& magic = *MagicPanelManager::instance;
  // This has to be a copy: each move changes allPlayerSpells, and the checks below refer to the
  // order from before the first move.
  const std::vector<const SpellSetting*> spells = magic.allPlayerSpells;
  ASSERT_EQ(spells.size(), 3u);

  // The list closes up after a move. Once spells[0] has left, Spell0 is spells[1] and Spell1 is
  // spells[2], so slot 1 receives spells[2] and spells[1] stays behind.
  for (const char* cell : {"Spell0", "Spell1"}) {
    game.Tap(cell);
    game.Tap("Move");
  }
  EXPECT_EQ(SpellInSlot(0), spells[0]);
  EXPECT_EQ(SpellInSlot(1), spells[2]);
  game.Tap("Spell0");
  EXPECT_FALSE(magic.sidepanelButton->interactable) << "both open slots are taken";

  game.Tap("Loadout/Slot0");
  game.Tap("Move");
  // A spell taken out of its slot goes to the end of the list, not back to its old place.
  EXPECT_EQ(magic.allPlayerSpells, (std::vector{spells[1], spells[0]}));
  EXPECT_FALSE(game.Sees("Move"));
  // Slot 0 was emptied just above, so neither refusal can come from a lack of room.
  EXPECT_FALSE(PutInLoadout(*spells[2])) << "it is in a slot already";
  EXPECT_FALSE(PutInLoadout(DataManager::setting->catalog.At<SpellSetting>("plague"))) << "no shrine has taught it";
}

TEST_F(MageGuildTest, TheHeaderCountsTheLearnedSpellsAndShowsTheBattlesManaAndTheRowsSayWhatTheSpellTakes) {
  TeachIceAndFire();
  ScienceMultipliers::instance->manapulMult = 1.2f;
  Open("Magic");
  MagicPanelManager& magic = *MagicPanelManager::instance;
  game.Tap("Spell0");
  game.Tap("Move");
  // Reopening the window with one spell in a slot shows that the header still counts it among the
  // three learned.
  Close("Magic");
  Open("Magic");
  const auto all = DataManager::setting->spellSettingsDict.size();
  EXPECT_EQ(magic.learnedSpellsCountText->text, fmt::format("{}: 3/{}", Localize("Magic", "3"), all));
  EXPECT_EQ(magic.totalManaText->text, std::to_string(RoundToInt(1.2f * DataManager::setting->maxMana)));

  const SpellSetting& frostbite = DataManager::setting->catalog.At<SpellSetting>("frostbite");
  // Frostbite may be listed or may be the spell just moved. When the search fails, the index
  // equals the list's size, and the slot is tapped instead.
  const auto listed = std::ranges::find(magic.allPlayerSpells, &frostbite) - magic.allPlayerSpells.begin();
  game.Tap(listed < std::ssize(magic.allPlayerSpells) ? "Spell" + std::to_string(listed) : "Loadout/Slot0");
  const StatsItem& slowing = *magic.statsItemList.back();
  EXPECT_TRUE(slowing.value->text.starts_with("70%/")) << "it takes 70% of the speed";
  const std::string& leftOfSpeed = DataManager::setting->statIconData[StatType::slow].nameIndex;
  EXPECT_NE(slowing.text->text, Localize("Specifications", leftOfSpeed)) << "the tower panels' name for what is left";
  EXPECT_EQ(game.TextOf("Details/Basis"), "Before research and weather") << "the cost and the rows, unlike the mana";
}

TEST_F(MageGuildTest, AllThatIsTappedTogetherInTheCastleArrivesInTheNextBattle) {
  // Runs one paid upgrade from tap to finish; the hour away lets it complete before the next
  // begins.
  const auto upgrade = [&](const std::string& window, const std::string& tile) {
    Open(window);
    game.Tap(tile);
    game.Tap("UpButton");
    ComeBackAfter(3600);
  };
  Give({.gold = 5000, .wood = 900, .stone = 900, .iron = 100, .talantMedal = 20});
  Resource volume;
  volume.scienceBooks = {{DataManager::setting->catalog.At<VolumeSetting>("bowyers-notes").itemIndex, 1}};
  Give(volume);
  for (const char* building : {"smithy", "academy", "town-hall", "mage-guild", "shrine-ice"}) {
    const int before = data().Level(Building(building));
    upgrade("CityHall", building);
    // Stops the test at the first building that did not rise, since the later steps build on these
    // levels.
    ASSERT_EQ(data().Level(Building(building)), before + 1) << building;
  }
  upgrade("Academy", "tower-damage");
  Open("Storage");
  Play("tap Tabs/volumes\ntap Use\nuntil Slot0/Skill0\ntap Slot0/Skill0\ntap UpButton");
  Close("Academy");
  Open("Magic");
  Play("tap Spell0\ntap Move");
  ComeBackAfter(3600);

  game.StartMission(*DataManager::setting->missions.front());
  const auto& archer = DataManager::setting->catalog.At<TowerSetting>("archer");
  const Object& battle = World::Get().SceneRoot();
  EXPECT_LT(BuildManager::Price(archer).gold, archer.price[0].gold);
  BuildManager& builder = *BuildManager::instance;
  // Placed through the builder rather than made by hand, so that the tower picks up the castle's
  // science: 1.04 is a damage bonus of 4%.
  const Tower* tower = builder.PlaceBuilding(builder.prefabOf(archer), *Field::instance->buildTiles.front());
  ASSERT_NE(tower, nullptr);
  EXPECT_FLOAT_EQ(tower->science.damage, 1.04f);
  game.Tap("CastleHealth");
  game.Until("Spell0");
  EXPECT_EQ(battle.GetInChildren<CastlePanel>()->spellItems[0]->setting->id, "frostbite");
}

}  // namespace
}  // namespace wk
