// One battle in which a player uses every panel in turn, while the waves come.

#include "battle/flow/Spell.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "state/ResourceManager.h"
#include "support/MagicTest.h"

namespace wk {
namespace {

// Helpers for the gestures that the battle repeats: tapping a thing on the field, tapping a button
// twice, and picking a spell through the castle's panel.
class EveryControlTest : public MagicTest {
 protected:
  void TapOn(const Component& thing) {
    // An open side panel is switched away first, so that it cannot take a tap meant for the field
    // behind it.
    if (UIManager::instance->sidePanelOpen) Play("tap SidePanelSwitch\nwait 1");
    game.Tap(Pixel(thing.Owner().Position()));
    game.Wait(0.6);
  }
  void TapTwice(const std::string& button) { Play("tap " + button + "\nwait 0.2\ntap " + button); }
  void Choose(const std::string& button) {
    Play("tap CastleHealth\nwait 0.6\ntap " + button + "\ntap CastSpell\nwait 1");
  }
};

TEST_F(EveryControlTest, TowersSpellsAndWavesAreAllWorkedByTaps) {
  mission.sceneName = "test";  // it has a unique building
  Begin();
  game.Wait(2);
  Equip(1, {"rockfall", "fire-stream", "divine-spear"});
  ResourceManager::instance->AddMissionResources({5000, 500, 500, 500, 500, 500, 500}, false);
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  Data().buildScienceItemDatas[archer.buildScienceSetting->itemIndex].level = 3;

  const TileObject& tile = FreeTileNear(OnRoad(4));
  TapOn(tile);
  TapTwice("Build-archer");
  TapTwice("Upgrade");
  const Handle<Tower> tower = BuildManager::instance->TowerOn(tile);
  EXPECT_EQ(tower->level, 1);
  // Exactly the first slot's cost, so the experience pays for one skill.
  tower->AddExperience(archer.skillSlotCost[0]);
  TapTwice("Skill2");
  EXPECT_EQ(tower->skillSlot.size(), 1);
  Play("tap Demolish\ntap ConfirmDemolish\nwait 1");
  // The handle turns false once the tower is destroyed, which a plain reference could not tell.
  EXPECT_FALSE(tower);

  const Tower& unique = *BuildManager::instance->towerList.at(0);
  TapOn(unique);
  game.Tap("Upgrade");
  EXPECT_EQ(unique.level, 1);

  Enemy& victim = Dummy(Ahead(6));
  for (const char* button : {"Spell0", "Spell1", "Spell2"}) {
    // Health and place are reset for each spell, so a drop below the maximum is measured afresh
    // and the victim is again where the gesture aims.
    const float health = victim.curHealth = victim.maxHealth;
    victim.Owner().SetPosition(Ahead(6));
    Choose(button);
    // A spell aimed at a mob takes a tap on the victim; the others take a drag that ends on it.
    if (Spells().curSpellSetting->spellControlType == SpellControlType::mob) {
      game.Tap(Pixel(victim.HitPosition()));
    } else {
      game.Drag(Pixel(Ahead(3)), Pixel(victim.Position()));
    }
    game.Until([&] { return victim.curHealth < health; }, button, 2);
  }
  EXPECT_EQ(Spells().spellDict.size(), 3);

  const int wave = Runner().wave;
  game.Until(
      [&] {
        // One enemy is killed per check, and the empty test matters because front() on an empty
        // list is undefined.
        if (!Runner().allEnemies.empty()) Kill(*Runner().allEnemies.front());
        return Runner().wave > wave;
      },
      "the wave's end", 60);
  Play("wait 1\ntap SkipWave");
  EXPECT_FALSE(Runner().waitWaveCoroutine);
  EXPECT_FALSE(Runner().allEnemies.empty());
  Play("tap WaveCounter\nwait 0.6");
  // If wave was 0 above, the runner has since moved to 1 and the panel must list "Wave 2".
  EXPECT_TRUE(game.Sees("Wave " + std::to_string(wave + 2)));
  EXPECT_TRUE(game.Sees("WavesPanel/Count")) << "the beaten wave tells its numbers";
}

}  // namespace
}  // namespace wk
