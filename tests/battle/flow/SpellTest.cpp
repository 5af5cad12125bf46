/*
 * Casts spells at dummy enemies in a running battle and checks the result as game time passes. A
 * test fills in the fixture's one spell setting, places dummies at measured distances, casts,
 * waits, and then reads health and modifier values. Actions reach an enemy by two routes: way
 * actions as the projectile touches it, and finish actions over an area where the flight ends. The
 * waits are tuned to the delays and durations in the setting, so changing one means recalculating
 * the other.
 */
#include "battle/flow/Spell.h"

#include "battle/flow/SpellProjectile.h"
#include "battle/units/Castle.h"
#include "frame/EventManager.h"
#include "state/config/ScienceSetting.h"
#include "support/MagicTest.h"

namespace wk {
namespace {

using ActionType = SpellAction::SpellActionType;

SpellAction Damage(float damage) { return {.damage = damage}; }
SpellAction Status(ModType type, float power, float duration) {
  return {.spellActionType = ActionType::mod, .modType = type, .modPower = power, .modDuration = duration};
}

class SpellTest : public MagicTest {
 protected:
  SpellTest() {
    BeginWithoutWaves();
    spell.element = Element::fire;
    spell.distance = 8;
    spell.hitEffect = "spells/frostbite-hit";
  }
  // The game is quit here, before the members are destroyed, because the battle may still refer to
  // the spell by address. Left to the base destructor, that would happen after the spell is gone.
  ~SpellTest() override { game.Quit(); }

  // The dictionary is keyed by the address of the setting, so a copy of the spell would not find
  // its projectile.
  SpellProjectile& Shot() { return *Spells().spellDict.at(&spell)->projectile; }

  SpellSetting spell;
};

// The inside dummy stands 1.5 from the aim with a radius of 2, while the other stands 5 short of
// it, under the flight. With a delay of 0.3 seconds, nothing has happened at 0.2 and the blow has
// landed at 0.4, taking 1000 to 900.
TEST_F(SpellTest, FinishActionsReachOnlyTheAreaAndOnlyAfterTheirDelay) {
  spell.areaRadius = 2;
  spell.finishActionDelay = 0.3f;
  spell.finishSpellActionList = {Damage(100), Status(ModType::speed_mod, 0.5f, 2),
                                 Status(ModType::health_mod, 0.8f, 2)};
  const Enemy& inside = Dummy(Ahead(9) + Vec2{1.5f, 0});
  const Enemy& onTheWay = Dummy(Ahead(4));
  int casts = 0;
  const Connection counting = EventManager::OnUseSpell.Add([&] { ++casts; });
  CastAt(spell, Ahead(9));
  // The handler holds a reference to a local counter, so it has to be removed before the test
  // returns.
  EventManager::OnUseSpell.Remove(counting);
  EXPECT_EQ(casts, 1);

  game.Wait(0.2);
  EXPECT_EQ(inside.curHealth, 1000);
  game.Wait(0.2);
  EXPECT_EQ(inside.curHealth, 900);
  EXPECT_EQ(inside.healthModValue, 0.8f);
  EXPECT_EQ(inside.speedModValue, 0.5f);
  // This makes 2.6 seconds since the cast, or 2.3 since the strike, which is past the 2 seconds
  // that the slowdown lasts.
  game.Wait(2.2);
  EXPECT_EQ(inside.speedModValue, 1);
  EXPECT_EQ(onTheWay.curHealth, 1000);
}

// The first cast flies along y with its projectile turned, and the second one stays unturned. An
// area that kept the earlier tilt would point its long side away from x and miss the dummy, which
// stands 2.8 out in a radius of 3.
TEST_F(SpellTest, AnAreaLiesLevelAfterTheProjectileHasFlownTurned) {
  spell.finishActionDelay = 0.1f;
  spell.areaRadius = 3;
  spell.speed = 30;
  spell.mustRotateProjectile = true;
  spell.finishSpellActionList = {Damage(100)};
  CastAt(spell, Origin() + Vec2{0, 6});
  game.Wait(1.5);

  spell.speed = 0;
  spell.mustRotateProjectile = false;
  const Enemy& atTheLongEnd = Dummy(Ahead(9) + Vec2{2.8f, 0});
  CastAt(spell, Ahead(9));
  game.Wait(0.3);
  EXPECT_EQ(atTheLongEnd.curHealth, 900);
}

// The multiplier applies from the first enemy on: 160 becomes 80, then 40, then 20, which leaves
// 920, 960 and 980. Healing runs once per enemy touched, so the castle goes from 1 to 1 + 3 * 3 =
// 10.
TEST_F(SpellTest, WayActionsRunOnceForEachEnemyTouched) {
  spell.spellControlType = SpellControlType::line;
  spell.speed = 20;
  spell.nextTargetDamageMult = 0.5f;
  spell.moveSpellActionList = {Damage(160),
                               {.spellActionType = ActionType::add_castle_health, .addHealth = 3},
                               {.spellActionType = ActionType::send_enemy_back, .sendBackDuration = 3}};
  const std::array line{&Dummy(Ahead(4)), &Dummy(Ahead(6)), &Dummy(Ahead(8))};
  const Enemy& aside = Dummy(Ahead(6) + Vec2{0, 3});
  Castle::instance->curHealth = 1;
  CastAt(spell, Ahead(10));
  game.Wait(1.5);

  EXPECT_EQ(line[0]->curHealth, 920);
  EXPECT_EQ(line[1]->curHealth, 960);
  EXPECT_EQ(line[2]->curHealth, 980);
  EXPECT_TRUE(line[2]->isMoveBack);
  EXPECT_EQ(aside.curHealth, 1000);
  EXPECT_EQ(Castle::instance->curHealth, 10);
}

// The first target, at 7.5, is within the spell's distance of 8. The second is 3.5 further on and
// is reached, but the last is 4.1 beyond that and breaks the chain, although the target count of 5
// would allow more. Dummies are created farthest first, so creation order cannot pass for
// nearness, and the dead one at 5 must be skipped.
TEST_F(SpellTest, AChainLeapsToTheNearestWithinFourUnits) {
  spell.spellControlType = SpellControlType::no_aim;
  spell.speed = 40;
  spell.targetCount = 5;
  spell.moveSpellActionList = {Damage(100)};
  Enemy& tooFar = Dummy(Ahead(15.1f));
  Enemy& second = Dummy(Ahead(11));
  Enemy& first = Dummy(Ahead(7.5f));
  Kill(Dummy(Ahead(5)));
  // A spell without aiming is cast by this call itself, so no aim is left pending and the targets
  // are already chosen.
  Spells().StartSpellAim(spell);
  EXPECT_FALSE(Spells().isCast);
  EXPECT_EQ(Shot().targetEnemies, (SpellProjectile::Enemies{first, second}));
  game.Wait(1);
  EXPECT_EQ(first.curHealth, 900);
  EXPECT_EQ(second.curHealth, 900);
  EXPECT_EQ(tooFar.curHealth, 1000);
}

TEST_F(SpellTest, ALingeringAreaHoldsItsEffectAndReleasesThoseWhoLeaveOrOutlastIt) {
  spell.areaRadius = 2;
  spell.finishActionDuration = 6;
  spell.finishSpellActionList = {Status(ModType::speed_mod, 0.3f, 1)};
  Enemy& staying = Dummy(Ahead(9));
  Enemy& passing = Dummy(Ahead(4));
  CastAt(spell, Ahead(9));
  game.Wait(0.5);
  EXPECT_EQ(passing.speedModValue, 1);
  passing.Owner().SetPosition(Ahead(9));
  game.Wait(2);
  EXPECT_EQ(passing.speedModValue, 0.3f);

  passing.Owner().SetPosition(Ahead(4));
  game.Wait(0.8);
  EXPECT_EQ(passing.speedModValue, 0.3f);
  game.Wait(0.4);
  EXPECT_EQ(passing.speedModValue, 1);
  EXPECT_EQ(staying.speedModValue, 0.3f);
  game.Wait(3.6);
  EXPECT_EQ(staying.speedModValue, 1);

  // The battle can be left while an area holds someone.
  CastAt(spell, Ahead(9));
  game.Wait(1);
  EXPECT_NO_THROW(Begin());
}

// The two modifiers multiply to 3 * 0.5 = 1.5, so way power 1.2 becomes 1.8 and duration 2 becomes
// 3, while finish actions keep 1.2. Casting twice shows that the factor is not written back into
// the setting, which would give 2.7 the second time.
TEST_F(SpellTest, TheBattlesFactorScalesWayEffectsAtEachCastAndNothingElse) {
  spell.moveSpellActionList = spell.finishSpellActionList = {Status(ModType::tick_damage, 1.2f, 2)};
  EXPECT_EQ(Spells().globalSpellMod, 1);
  Impose({{.value = 3, .modType = GlobalModType::spell}});
  Impose({{.value = 0.5f, .modType = GlobalModType::spell}});
  for (int cast = 0; cast < 2; ++cast) {
    CastAt(spell, Ahead(9));
    EXPECT_FLOAT_EQ(Shot().waySpellActions[0].modPower, 1.8f);
    EXPECT_FLOAT_EQ(Shot().waySpellActions[0].modDuration, 3);
    EXPECT_FLOAT_EQ(Shot().finishSpellActions[0].modPower, 1.2f);
  }
}

TEST_F(SpellTest, ResearchAndTheSpellsOwnElementApplyToTheCast) {
  static ScienceSetting science;
  science.itemIndex = 900;
  science.scienceEffects = {{ParameterType::damage},
                            {ParameterType::attack_radius},
                            {ParameterType::bullet_speed},
                            {ParameterType::element_mult}};
  // At level 0 the four effects share this one value, 2. Damage and the element multiplier are
  // both doubled, hence the two factors of 2 in the expected health, and the radius grows from 1.5
  // to 3, enough to reach the dummy at 2.7. The speed is not read directly; it matters only to
  // arriving within the 1.2 seconds.
  science.buildScienceLevels = {{.value = 2}};
  DataManager::instance->scienceItemDatas[science.itemIndex].level = 0;
  spell.scienceSettings = {&science};
  spell.element = Element::death;
  spell.areaRadius = 1.5f;
  spell.speed = 3.5f;
  spell.finishSpellActionList = {Damage(100)};
  const Enemy& atTheWiderEdge = Dummy(Ahead(9) + Vec2{2.7f, 0});
  CastAt(spell, Ahead(9));
  game.Wait(1.2);
  EXPECT_FLOAT_EQ(atTheWiderEdge.curHealth, 1000 - 100 * 2 * Content().oppositeElementMult * 2);
}

TEST_F(SpellTest, ACastMadeInAPauseStrikesWhenTheBattleGoesOn) {
  spell.areaRadius = 2;
  spell.finishSpellActionList = {Damage(100)};
  const Enemy& enemy = Dummy(Ahead(9));
  Battle().SetGameState(GameState::pause);
  game.Frame();
  CastAt(spell, Ahead(9));
  game.Wait(1);
  // Play has to resume before the strike can land. The second spent paused does not use the cast
  // up, and 0.2 seconds of battle are then enough.
  Fight();
  game.Wait(0.2);
  EXPECT_EQ(enemy.curHealth, 900);
}

TEST_F(SpellTest, EverySpellOfTheGameActs) {
  for (const auto& [index, kind] : Content().spellSettingsDict) {
    SCOPED_TRACE(kind->id);
    // Monsters shrug off effects of their own element.
    Enemy& enemy = SpawnAt(kind->element == Element::life ? "skeleton" : "sporeling", Ahead(6));
    Castle::instance->curHealth = 1;
    Spells().StartSpellAim(*kind);
    // There are three ways to finish a cast: on a chosen enemy, at an aimed point, or not at all
    // when starting the aim has already cast the spell.
    if (kind->spellControlType == SpellControlType::mob) {
      EXPECT_TRUE(Spells().CastOn(enemy));
    } else if (Spells().isCast) {
      Spells().AimAt(enemy.Position());
      Spells().CastAtAim();
    }
    const auto acted = [&] {
      // Any one of these signs is enough, since spells may hurt, slow or heal. The castle is set
      // to 1 beforehand so that healing has room to show.
      return enemy.curHealth < enemy.savedMaxHealth || enemy.speedModValue < 1 || Castle::instance->curHealth > 1;
    };
    game.Until(acted, "the spell to act", 3);
    // The area must run out before the next spell's turn, or its effects could be credited to that
    // spell.
    game.Wait(kind->finishActionDuration + 1);
    Kill(enemy);
  }
}

}  // namespace
}  // namespace wk
