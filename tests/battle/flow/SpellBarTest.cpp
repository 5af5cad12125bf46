/*
 * Checks spells from the castle panel's buttons to the hit on the field: choosing, paying, aiming,
 * range, mana and the bot's own casting. A spell is equipped, chosen by button or started directly
 * through StartSpellAim, then aimed at a point, a line, an enemy or a tower, and isCast stays true
 * while the aim waits for its target. Most fixtures start a battle without waves, so the dummies
 * are the only enemies and their lost health shows what was hit. Choosing by button pays the mana,
 * while starting the aim directly leaves it untouched.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/flow/CameraScroller.h"
#include "battle/flow/CastlePanel.h"
#include "battle/flow/Spell.h"
#include "battle/flow/SpellItem.h"
#include "battle/flow/SpellProjectile.h"
#include "battle/flow/UIManager.h"
#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "castle/ScienceMultipliers.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/triggers/Trigger.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/bot/Caster.h"
#include "support/MagicTest.h"

namespace wk {
namespace {

class SpellBarTest : public MagicTest {
 protected:
  SpellBarTest() { BeginWithoutWaves(); }

  void OpenPanel() {
    game.Tap("CastleHealth");
    game.Wait(0.6);
  }
  // The first tap selects the spell and the second confirms it. The wait lets the panel slide
  // away, so that the next touch lands on the field.
  void Choose(const std::string& button) {
    OpenPanel();
    game.Tap(button);
    game.Tap("CastSpell");
    game.Wait(0.6);
  }
  // One letter a button: Spell, too Dear, Empty, Locked.
  static std::string Slots() {
    std::string slots;
    // Buttons that are not live are skipped, so a castle without magic gives an empty string.
    for (const Handle<SpellItem>& item : CastlePanel::instance->spellItems) {
      if (!item->Live()) continue;
      const char bare = item->frame->sprite == item->lockedFrameSprite ? 'L' : 'E';
      // A slot without a spell is locked or empty by its frame; one with a spell is too dear when
      // its button cannot be pressed.
      slots += !item->setting ? bare : item->button->interactable ? 'S' : 'D';
    }
    return slots;
  }
};

TEST_F(SpellBarTest, APointALineAndAMobSpellAreCastByTouch) {
  Equip(1, {"rockfall", "fire-stream", "divine-spear"});
  const Enemy& near = Dummy(Ahead(5));
  const Enemy& far = Dummy(Ahead(10));
  // Kept to show that dragging an aim does not scroll the camera.
  const Vec2 view = Camera::main->Owner().Position();

  OpenPanel();
  game.Tap("Spell0");
  game.Wait(0.2);
  EXPECT_NE(game.TextOf("SpellPopup").find("Rockfall"), std::string::npos);
  // A second tap on the selected button casts, just as CastSpell does.
  game.Tap("Spell0");
  game.Wait(1);
  EXPECT_TRUE(Spells().isCast) << "the tap on the button is not the aim's";
  EXPECT_TRUE(game.Sees("AimHint"));
  EXPECT_FALSE(UIManager::instance->sidePanelOpen);
  // The mana is gone as soon as the aim begins, before any target is picked.
  EXPECT_EQ(Spells().curMana, 100 - Kind<SpellSetting>("rockfall").manacost);
  // The spell falls where the finger is lifted: the enemy at 10 loses 125 of its 1000, and the one
  // at 5, which the drag passed over, loses nothing.
  game.Drag(Pixel(Origin()), Pixel(far.Position()));
  game.Wait(1);
  EXPECT_EQ(far.curHealth, 875);
  EXPECT_EQ(near.curHealth, 1000);
  EXPECT_EQ(Camera::main->Owner().Position(), view);
  EXPECT_TRUE(CameraScroller::instance->canScroll);
  EXPECT_FALSE(UIManager::instance->sidePanelOpen) << "the aim began on the castle, and was no tap on it";

  Choose("Spell1");
  // The line runs from 3 to 7, so it crosses the enemy at 5, which loses 55, and ends short of the
  // one at 10.
  game.Drag(Pixel(Ahead(3)), Pixel(Ahead(7)));
  game.Wait(0.8);
  EXPECT_EQ(near.curHealth, 945);
  EXPECT_EQ(far.curHealth, 875);

  Choose("Spell2");
  EXPECT_TRUE(far.mobSelection->ActiveSelf());
  game.Tap(Pixel(Ahead(7.5f) + Vec2{0, -2.5f}));
  EXPECT_TRUE(Spells().isCast) << "a tap on nobody is ignored";
  game.Tap(Pixel(far.HitPosition()));
  game.Wait(1);
  // 875 was left after the rockfall. The spear's 420 is scaled by the multiplier for matching
  // elements.
  EXPECT_EQ(far.curHealth, 875 - 420 * Content().sameElementMult);
  EXPECT_FALSE(near.mobSelection->ActiveSelf());
  EXPECT_FALSE(Spells().selectedEnemy);
}

TEST_F(SpellBarTest, AnAimBeginsAlongTheRoadFollowsTheMouseAndStaysInRange) {
  const SpellSetting& spell = Kind<SpellSetting>("frostbite");
  Spells().StartSpellAim(spell);
  // The range reaches a tile and a half past the spell's distance, at 1.4 units a tile: a distance
  // of 4 would give 1.4 * 5.5 = 7.7.
  const Vec2 edge = Ahead(1.4f * (spell.distance + 1.5f));
  EXPECT_LT(Distance(Spells().spellPoint, edge), 0.001f);

  // The mouse only moves, with no button pressed, and the aim follows it.
  Input::Get().Move(Input::kMouse, Camera::main->WorldToScreen(Ahead(5)));
  game.Wait(0.1);
  EXPECT_LT(Distance(Spells().spellPoint, Ahead(5)), 0.01f);
  // A point beyond the range is brought back to its edge.
  Spells().AimAt(Ahead(60));
  EXPECT_LT(Distance(Spells().spellPoint, edge), 0.05f);

  // No other cast can be bought while an aim is under way, and the refusal costs no mana.
  EXPECT_FALSE(Spells().BuyCast(spell));
  EXPECT_EQ(Spells().curMana, 100);
  // Losing the battle ends the aim and takes its range off the field.
  Battle().SetGameState(GameState::lose);
  EXPECT_FALSE(Spells().distanceCollider->Live());
}

// On this map the castle's road leads out of the bottom of the picture.
class FirstAimTest : public MagicTest {
 protected:
  FirstAimTest() {
    // A copy of the mission, made before the battle begins so that it is built on this map.
    mission = *Content().missions.at(4);
    BeginWithoutWaves();
  }
};

TEST_F(FirstAimTest, APointSpellsFirstAimIsWhereThePlayerCanSeeItAndAPlainTapCastsThere) {
  const SpellSetting& spell = Kind<SpellSetting>("frostbite");
  Spells().StartSpellAim(spell);
  game.Frame();
  const Vec2 aim = Spells().spellPoint;
  EXPECT_TRUE(Spells().Reaches(spell, aim));
  const Object& hint = *Spells().aimView->Owner().Parent()->Find("AimHint");
  // The top of the hint is turned from screen to world units, to compare it with the splash.
  const float hintTop = Camera::main->ScreenToWorld(Box::Of(const_cast<Object&>(hint)).ScreenRect().max).y;
  // The splash is drawn half as high as it is wide, so a radius of 2 reaches 2 to the side and 1
  // up or down. Checking two opposite corners covers all of it.
  const Vec2 splash = Spell::AreaRadius(spell) * Vec2{1, 0.5f};
  const Rect seen = Camera::main->VisibleArea();
  EXPECT_TRUE(seen.Contains(aim - splash) && seen.Contains(aim + splash));
  EXPECT_GT(aim.y - splash.y, hintTop) << "the hint covers none of the splash";

  const Enemy& there = Dummy(aim);
  game.Tap(Pixel(aim));
  game.Wait(1.5);
  EXPECT_FALSE(Spells().isCast);
  EXPECT_LT(there.curHealth, 1000);
}

// The same field, on an upright screen and on a tablet's, where woods in front lie over the first aim.
class AimOverSceneryTest : public MagicTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The screen size goes to the base class, because the game is made there, before this body runs.
  AimOverSceneryTest() : MagicTest({.game = {.width = GetParam().first, .height = GetParam().second}}) {
    mission = *Content().missions.at(4);
    BeginWithoutWaves();
  }
};

TEST_P(AimOverSceneryTest, NothingOnTheFieldHidesTheAimOrTheRimOfItsRange) {
  Spells().StartSpellAim(Kind<SpellSetting>("frostbite"));
  game.Frame();
  // Two pictures of the same moment, with the aim and without it. No frame passes between them, so
  // a pixel that differs shows the aim, and one that does not is covered by scenery.
  const Screenshot aimed = Screenshot::Of(game.Draw());
  Spells().ShowSplash(false);
  Spells().ShowDistance(false);
  const Screenshot bare = Screenshot::Of(game.Draw());
  const auto shows = [&](Vec2 world) {
    const Vec2 pixel = Camera::main->WorldToScreen(world);
    const Color change = aimed.At(int(pixel.x), int(pixel.y)) - bare.At(int(pixel.x), int(pixel.y));
    // The largest change among the three colours decides, so a tint in one of them is enough.
    return std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)}) > 0.08f;
  };
  EXPECT_TRUE(shows(Spells().spellPoint)) << "the middle of the splash";

  const Rect field = Spells().aimView->ScreenRect();
  const Affine range = Spells().distanceCollider->Owner().Transform();
  std::vector<float> hidden;
  int seen = 0;
  for (float degrees = 0; degrees < 360; degrees += 4) {
    // The range's transform carries a circle in its own units onto the field, which gives the rim
    // as it is drawn.
    const Vec2 rim = range.Point(SpellManager::kRangePerTile * DirectionOf(degrees));
    // Parts of the rim outside the aim's view cannot be seen anyway, so they count neither as seen
    // nor as hidden.
    if (!field.Contains(Camera::main->WorldToScreen(rim))) continue;
    ++seen;
    if (!shows(rim)) hidden.push_back(degrees);
  }
  // Of the 90 directions tried more than 20 must have been looked at, or an empty list of hidden
  // ones would mean nothing.
  EXPECT_GT(seen, 20);
  EXPECT_THAT(hidden, testing::IsEmpty()) << "degrees of the rim";
}

INSTANTIATE_TEST_SUITE_P(On, AimOverSceneryTest, testing::Values(std::pair(720, 1280), std::pair(1024, 768)));

TEST_F(SpellBarTest, OnlyLiveEnemiesInRangeCanBeChosen) {
  Enemy& outside = Dummy(Ahead(25));
  Enemy& dying = Dummy(Ahead(5));
  Spells().StartSpellAim(Kind<SpellSetting>("curse"));
  // The enemy at 25 is out of the spell's reach and is left out from the start.
  EXPECT_EQ(Spells().enemyTargetList, std::vector{Handle(dying)});
  Kill(dying);
  game.Frame();
  EXPECT_FALSE(dying.mobSelection->ActiveSelf());
  // Death and distance are checked again at the cast, so neither enemy can be hit by a direct
  // call.
  EXPECT_FALSE(Spells().CastOn(dying));
  EXPECT_FALSE(Spells().CastOn(outside));

  game.Tap(Pixel(FreeTileNear(Ahead(8)).Owner().Position()));
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees("BuildPanel")) << "an aim that waits for a target does not stop the building";
  EXPECT_TRUE(Spells().isCast);
}

TEST_F(SpellBarTest, TheLoadoutClosesUpAndManaRoundsToEven) {
  // Empty places, the unknown 99 and the repeated 4 drop out, and the rest keep their order: 4,
  // then 2.
  DataManager::instance->battleSpellList = {-1, 4, 99, 4, 2, -1};
  ScienceMultipliers::instance->manapulMult = 1.125f;
  Spells().Start();
  EXPECT_EQ(Spells().spellList, (std::vector{Content().spellSettingsDict.at(4), Content().spellSettingsDict.at(2)}));
  // 100 * 1.125 is 112.5, which lies halfway and goes to the even 112.
  EXPECT_EQ(Spells().curMana, 112);
}

TEST_F(SpellBarTest, TheGuildAndTheManaDecideTheButtons) {
  // The guild opens two slots more than its level: 2 at level 0, 4 at level 2 and 6 at level 4.
  // Below 0 there is no magic at all. In the last case 14 mana pays for the first and third spells
  // but not for the second.
  const struct {
    int guildLevel, mana;
    std::string slots;
  } cases[] = {{-1, 100, ""}, {0, 100, "SSLLLL"}, {2, 100, "SSSELL"}, {4, 100, "SSSEEE"}, {4, 14, "SDSEEE"}};
  OpenPanel();
  for (const auto& [guildLevel, mana, slots] : cases) {
    Equip(guildLevel, {"frostbite", "meteor-rain", "rockfall"});
    // Set after Equip and before SetupPanel, which reads the mana to decide which buttons can be
    // pressed.
    Spells().curMana = mana;
    CastlePanel::instance->SetupPanel();
    game.Frame();
    EXPECT_EQ(Slots(), slots);
    EXPECT_EQ(game.Sees("NoMagic"), guildLevel < 0);
    EXPECT_EQ(game.TextOf("CastlePanel/Mana"), std::to_string(mana) + " / 100");
  }

  // The panel follows the castle's health without another SetupPanel: 20 - 5 = 15, and the bar
  // stands at 15 / 20 = 0.75.
  Castle::instance->ChangeLife(-5);
  EXPECT_EQ(game.TextOf("CastlePanel/Health"), "15/20");
  EXPECT_EQ(CastlePanel::instance->healthBar->fillAmount, 0.75f);

  Battle().SetGameState(GameState::pause);
  // While the battle is paused a tap selects nothing.
  game.Tap("Spell0");
  EXPECT_FALSE(CastlePanel::instance->spellItems[0]->selected);
}

// The Fight button has not been pressed yet.
class EarlySpellTest : public MagicTest {
 protected:
  EarlySpellTest() {
    Begin();
    // Time passes but Fight is not called, so the battle is ready without running.
    game.Wait(2);
  }
  void TapTheSpell() {
    game.Tap("CastleHealth");
    game.Wait(0.6);
    game.Tap("Spell0");
  }
};

TEST_F(EarlySpellTest, ASpellTappedBeforeTheBattleRunsSaysWhyAndWaitsForIt) {
  Equip(0, {"rockfall"});
  TapTheSpell();
  game.Wait(0.3);
  EXPECT_EQ(UIManager::instance->noticeText->text, "Spells work only while the battle runs. Tap Fight!");
  EXPECT_EQ(UIManager::instance->noticeAnim->State(), "show");
  EXPECT_FALSE(game.Sees("SpellPopup"));

  Fight();
  // The notice is put away by hand, so its state after the next tap shows whether a new one came.
  UIManager::instance->noticeAnim->Play("hidden");
  TapTheSpell();
  game.Wait(0.3);
  EXPECT_TRUE(game.Sees("SpellPopup"));
  EXPECT_EQ(UIManager::instance->noticeAnim->State(), "hidden");
}

TEST_F(SpellBarTest, TheBotCastsWhatTheGuildAllowsAtWhatGetsThrough) {
  Equip(0, {"mending", "rockfall", "meteor-rain"});
  Enemy& enemy = Dummy(Ahead(12));
  Caster caster;
  // The castle is whole and the enemy at 12 is too far off, so neither healing nor the rockfall is
  // worth its mana.
  caster.Think();
  EXPECT_EQ(Spells().curMana, 100);

  enemy.Owner().SetPosition(Ahead(4));
  Castle::instance->curHealth = 10;
  // Ten seconds in all, with a thought each half second, give the bot time for both spells.
  for (int thought = 0; thought < 20; ++thought) {
    caster.Think();
    game.Wait(0.5);
  }
  EXPECT_EQ(Castle::instance->curHealth, 20);
  EXPECT_LT(enemy.curHealth, 1000);
  // The third spell in the list, while guild level 0 opens two slots.
  EXPECT_FALSE(Spells().spellDict.contains(&Kind<SpellSetting>("meteor-rain")));
}

TEST_F(SpellBarTest, ATowerSpellIsAimedByATapOnAnEnemyButDoesNotFollowIt) {
  // The manager keys its spells by the address of their setting. Static storage keeps that address
  // good after the test's body ends, and the assignment gives every run a fresh copy.
  static SpellSetting spell;
  spell = Kind<SpellSetting>("curse");
  spell.spellControlType = SpellControlType::tower;
  const Enemy& enemy = Dummy(Ahead(5));
  Spells().StartSpellAim(spell);
  game.Tap(Pixel(enemy.HitPosition()));
  ASSERT_FALSE(Spells().isCast);
  // The tap on the enemy gave a place and no target, so the projectile has nobody to follow.
  EXPECT_TRUE(Spells().spellDict.at(&spell)->projectile->targetEnemies.empty());
}

TEST_F(SpellBarTest, ATowerAimTakesOnlyATowerInRange) {
  SpellSetting spell = Kind<SpellSetting>("curse");
  spell.spellControlType = SpellControlType::tower;
  // Short enough to leave out the tower at 15, while the one at the castle stays in range.
  spell.distance = 4;
  const Tower& near = PlaceTower("archer", Origin());
  const Tower& far = PlaceTower("archer", Ahead(15));
  UIManager::instance->SwitchShowSidePanel();
  game.Wait(1);
  // The aim's routine is run directly, so the setting it works with has to be in place first.
  Spells().curSpellSetting = &spell;
  Spells().StartRoutine(Spells().TowerSpellAimCor());
  EXPECT_TRUE(near.tile->selectObject->ActiveSelf());
  // The tap on the far tower is ignored and the aim goes on waiting; the near one then takes the
  // spell, and the camera may scroll again.
  game.Tap(Pixel(far.Owner().Position()));
  EXPECT_TRUE(Spells().isCast);
  game.Tap(Pixel(near.Owner().Position()));
  game.Wait(1);
  EXPECT_TRUE(Spells().spellDict.contains(&spell));
  EXPECT_TRUE(CameraScroller::instance->canScroll);
}

}  // namespace
}  // namespace wk
