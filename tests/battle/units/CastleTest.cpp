/*
 * Checks how the castle's maximum health is put together, how damage and healing move the current
 * value, and how both displays and the end of the battle follow from it. Expected values are built
 * from the wall's own table, so rebalancing the wall does not break them. Modifiers are added
 * through the fixture and act on the castle at once.
 */
#include "battle/units/HealthBar.h"
#include "battle/units/HealthIndicator.h"
#include "engine/core/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/config/BuildScienceSetting.h"
#include "support/EnemyFixture.h"

namespace wk {
namespace {

class CastleTest : public EnemyFixture {
 protected:
  static int Wall() { return RoundToInt(Kind<BuildScienceSetting>("wall").buildScienceLevels.at(0).value); }
  static std::pair<int, int> Health() { return {Castle::instance->curHealth, Castle::instance->maxHealth}; }
  const GlobalEffectSetting& Fortify(float health) {
    return AddMods({{.value = health, .modType = GlobalModType::castle_health}});
  }
};

TEST_F(CastleTest, ItsMaximumFollowsTheWallTheMissionAndModifiers) {
  Castle& castle = *Castle::instance;
  // Level -1 stands for the wall's first row, the one that Wall reads.
  DataManager::instance->buildScienceItemDatas[castle.castleWallSetting->itemIndex].level = -1;
  mission.missionMods = true;
  mission.castleHealthMod = 2;
  const GlobalEffectSetting& boon = Fortify(50);
  // The mission's factor applies to the wall and the bonus together: 2 * (wall + 50).
  EXPECT_EQ(Health(), std::pair(2 * Wall() + 100, 2 * Wall() + 100));

  // Hurt, it keeps its health, even above the new maximum, until the next change.
  castle.ChangeLife(-50);
  GlobalEffectManager::instance->RemoveMod(boon);
  EXPECT_EQ(Health(), std::pair(2 * Wall() + 50, 2 * Wall()));
  // Any change brings health back under the maximum. It was 50 above, and the blow leaves it
  // exactly at the limit.
  castle.DoDamage_10();
  EXPECT_EQ(Health(), std::pair(2 * Wall(), 2 * Wall()));
}

TEST_F(CastleTest, BothBarsShowItsHealthAndAtNoneTheBattleIsLost) {
  // The bonus fills the wall up to a maximum of exactly 100, so the amounts below read as
  // percentages.
  Fortify(100 - Wall());
  Castle::instance->ChangeLife(-75);
  HealthIndicator& indicator = *World::Get().SceneRoot().GetInChildren<HealthIndicator>();
  EXPECT_EQ(indicator.text->text, "25 / 100");
  // In this mode the bar slides left by the missing share of 330, here three quarters.
  EXPECT_FLOAT_EQ(indicator.hp_bar->offset.x, -330 * 0.75f);
  indicator.barType = HealthIndicator::BarType::scale;
  indicator.UpdateIndicator();
  EXPECT_FLOAT_EQ(indicator.hp_bar->size.x, 627 / 4.f);
  EXPECT_FLOAT_EQ(Castle::instance->lifeBar->fillAmount, 0.25f);
  EXPECT_TRUE(Battle().IsPlaying());
  // A blow of 30 on 25 health stops at 0 instead of going to -5, and reaching 0 loses the battle.
  Castle::instance->ChangeLife(-30);
  EXPECT_EQ(Health(), std::pair(0, 100));
  EXPECT_EQ(Battle().gameState, GameState::lose);
}

TEST_F(CastleTest, InTheTestMissionItCannotBeHurtAndAPanelSpawnsEveryKind) {
  game.StartMission(*Content().testMission);
  Castle::instance->DoDamage_10();
  Castle::instance->ChangeLife(-5);
  Castle::instance->ChangeLife(3);
  // The 7 is the 10 from the direct damage call less the 3 healed. The -5 given to ChangeLife has
  // no effect in this mission.
  EXPECT_EQ(CastleLoss(), 7);

  game.Tap("Spawn");
  const EnemySetting* second = Content().enemySettings.at(1);
  game.Tap(Localize("Mobs", second->enemyName_key));
  ASSERT_EQ(Runner().allEnemies.size(), 1);
  EXPECT_EQ(Runner().allEnemies[0]->setting, second);
}

}  // namespace
}  // namespace wk
