/*
 * Checks how skills, research, weather modifiers, auras and nearby mines change a tower's figures,
 * and how experience opens the slots that skills need. The usual pattern places a plain kind,
 * applies one source of change and reads the resulting figure from the tower. A plain kind starts
 * from round values, such as a damage of 10 and a range of 1.6, so the expected numbers can be
 * worked out by hand. Global modifiers are shared by the battle, so the tests that add a set also
 * take it away before the next reading.
 */
#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/TowerPopups.h"
#include "engine/render/SpriteRenderer.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "support/TowerTest.h"

namespace wk {
namespace {

using TowerGrowthTest = TowerTest;
using enum Skill::SkillType;

TEST_F(TowerGrowthTest, ASkillSetsItsFigureAndASecondOfItsTypeReplacesIt) {
  TowerSetting& kind = Plain("mortar");
  kind.bulletSpeed.fill(10);
  kind.areaDamageRadius.fill(1);
  // The aura figures start from 0.4 and 2 s, so a factor of 1.5 gives 0.6 and 3 s.
  kind.modEffectDict[kind.supportType] = {.modPower = {0.4f}, .modDuration = {2}};
  Place(kind);
  tower->tile->resourceType = DepositType::wood;
  tower->tile->mineBonus = 2;

  // The figures are read through callbacks because they have to be taken after the skills are
  // applied. Most expected values are the base times 1.5, such as a lock of 0.5 s becoming 0.75.
  // The chance of a critical hit is 16, one more than the plain product of 10 and 1.5.
  const struct {
    Skill::SkillType type;
    std::function<float()> figure;
    float expected;
  } cases[] = {
      {damage, [&] { return tower->Damage(true); }, 15},
      {attack_radius, [&] { return tower->tile->radiusRenderer->Radius(); }, 2.4f},
      {attack_per_second, [&] { return tower->ReloadTime(); }, 1 / 1.5f},
      {lock_speed, [&] { return tower->LockTime(); }, 0.75f},
      {bullet_speed, [&] { return tower->BulletSpeed(); }, 15},
      {explosion_radius, [&] { return tower->ExplosionRadius(); }, 1.5f},
      {mod_power, [&] { return tower->AuraPower(); }, 0.6f},
      {mod_duration, [&] { return tower->AuraDuration(); }, 3},
      {mining_resource, [&] { return tower->MineYield(*tower->tile); }, 3},
      {mining_index, [&] { return tower->IncomeMult(); }, 1.5f},
      {element_index, [&] { return tower->skill.element; }, 1.5f},
      {crit_chance, [&] { return kind.critChance[0] = 10, tower->CritChance(); }, 16},
  };
  // A deque keeps its elements in place as it grows, so skills that were already handed to the
  // tower stay valid.
  std::deque<Skill> skills;
  for (const auto& [type, figure, expected] : cases) {
    // The 3 comes first and must leave no trace: a damage of 15 is 10 * 1.5, while 30 or 45 would
    // mean that the old skill still counts. Skills of the earlier cases stay on the tower, so this
    // also shows that one type does not disturb another's figure.
    for (const float value : {3.f, 1.5f})
      tower->ApplySkill(skills.emplace_back(Skill{.skillType = type, .value = value}));
    EXPECT_FLOAT_EQ(figure(), expected) << static_cast<int>(type);
  }

  tower->ApplySkill(skills.emplace_back(Skill{.skillType = add_air_attack}));
  // A plain mortar ignores fliers. The range skill from above is needed too: a range of 2.4
  // reaches 6 to the side, while 1.6 would reach 4.
  UntilHurt(Dummy({5, 0}, "stormowl"));
}

TEST_F(TowerGrowthTest, ExperienceOpensSlotsForTheSkillsThatTheCastleHasUnlocked) {
  TowerSetting& kind = Plain("archer");
  kind.skillSlotCost = {100, 200, 300, 400};
  kind.buildScienceSetting = &Kind<BuildScienceSetting>("archery-range");
  auto& building = DataManager::instance->buildScienceItemDatas[kind.buildScienceSetting->itemIndex];
  const auto& levels = kind.buildScienceSetting->buildScienceLevels;
  // One level below the highest, since levels count from 0. That leaves one of the four skills
  // locked.
  building.level = std::ssize(levels) - 2;
  Place(kind);
  ASSERT_EQ(tower->skillList.size(), 3u);
  // Unlocked by the castle, but without experience there is no open slot.
  EXPECT_FALSE(tower->LearnSkill(kind.skill[0]));
  EXPECT_FALSE(tower->specializationIcon->ActiveSelf());

  game.Until("Skills");
  // 350 pays for the slots of 100 and 200 and leaves 50 towards the third, which costs 300.
  tower->AddExperience(350);
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("Experience"), "50/300");
  // A slot is free, but this is the skill that the castle has not unlocked.
  EXPECT_FALSE(tower->LearnSkill(kind.skill[3]));
  EXPECT_TRUE(tower->LearnSkill(kind.skill[0]));
  EXPECT_FALSE(tower->LearnSkill(kind.skill[0]));
  EXPECT_TRUE(tower->specializationIcon->ActiveSelf());
  EXPECT_TRUE(tower->LearnSkill(kind.skill[2]));
  // The icon shows while a free slot waits for a skill; the second skill has filled the last one.
  EXPECT_FALSE(tower->specializationIcon->ActiveSelf());
  EXPECT_FALSE(tower->LearnSkill(kind.skill[1]));
  tower->AddExperience(5000);
  // 5050 is more than the last two slots cost, so the display stops at the final slot's full
  // price.
  EXPECT_EQ(game.TextOf("Experience"), "400/400");
}

TEST_F(TowerGrowthTest, SkillsReadAsWhatTheyGive) {
  // A factor reads as its distance from 1. For a slow a smaller factor is the stronger effect, so
  // 0.75 reads as a gain of 25%, while a lock time of 0.4 keeps its minus sign.
  const std::pair<Skill, std::string> cases[] = {
      {{.skillType = damage, .value = 1.2f}, "+20%"},
      {{.skillType = mod_power, .modType = ModType::speed_mod, .value = 0.75f}, "+25%"},
      {{.skillType = mod_power, .modType = ModType::tick_damage, .value = 1.5f}, "+50%"},
      {{.skillType = lock_speed, .value = 0.4f}, "-60%"},
      {{.skillType = mining_resource, .resourceType = SkillResourceType::iron}, "iron"},
      {{.skillType = area_burn, .value = 14}, ""}};
  for (const auto& [skill, text] : cases) EXPECT_EQ(SkillPopup::SkillValue(skill), text);
}

TEST_F(TowerGrowthTest, ResearchAndMatchingModifiersAddUp) {
  const ScienceSetting& research = Kind<ScienceSetting>("tower-damage");
  DataManager::instance->scienceItemDatas[research.itemIndex].level = 0;
  Place(Plain("archer"));
  static const GlobalEffectSetting weather = [] {
    GlobalEffectSetting set;
    // The first two fit an archer and the other three do not; a single 9 let through would be
    // plain to see in the result.
    set.modList = {{.value = 1.25f},
                   {.value = 1.2f, .needProjectileType = true, .projectileType = ProjectileType::arrow},
                   {.value = 9, .needProjectileType = true, .projectileType = ProjectileType::harpoon},
                   {.value = 9, .needTowerDetailType = true, .towerDetailType = TowerDetailType::magical},
                   {.value = 9, .towerType = TowerType::support}};
    return set;
  }();
  const float researched = 10 * research.buildScienceLevels[0].value;
  GlobalEffectManager::instance->AddMod(weather);
  // Modifiers that fit are multiplied together, 1.25 * 1.2 = 1.5, and the gain of 0.5 is then
  // added beside the research: 10 * 0.5 = 5.
  EXPECT_FLOAT_EQ(tower->Damage(true), researched + 5);
  GlobalEffectManager::instance->RemoveMod(weather);
  EXPECT_FLOAT_EQ(tower->Damage(true), researched);
}

TEST_F(TowerGrowthTest, EachKindOfTowerModifierChangesItsOwnFigure) {
  // One set is reused for all cases, and it is removed before its list is replaced so that a
  // single modifier is in force at a time.
  static GlobalEffectSetting weather;
  TowerSetting& kind = Plain("mortar");
  kind.modEffectDict[kind.supportType] = {.modPower = {0.4f}, .modDuration = {2}};
  Place(kind);
  const struct {
    TowerStat stat;
    float (Tower::*figure)() const;
    float expected;
  } cases[] = {
      {TowerStat::radius, &Tower::Radius, 2.4f},          {TowerStat::attack_speed, &Tower::ReloadTime, 1 / 1.5f},
      {TowerStat::mod_power, &Tower::AuraPower, 0.6f},    {TowerStat::mod_duration, &Tower::AuraDuration, 3},
      {TowerStat::crit_chance, &Tower::CritChance, 1.5f}, {TowerStat::mine, &Tower::IncomeMult, 1.5f},
  };
  for (const auto& [stat, figure, expected] : cases) {
    weather.modList = {{.value = 1.5f, .towerStat = stat}};
    GlobalEffectManager::instance->AddMod(weather);
    EXPECT_FLOAT_EQ((*tower.*figure)(), expected) << static_cast<int>(stat);
    GlobalEffectManager::instance->RemoveMod(weather);
  }
}

TEST_F(TowerGrowthTest, RangeResearchOfADepositWidensOnlyTheMinesOnIt) {
  const ScienceEffect stone{ParameterType::attack_radius, ScienceResourceType::stone};
  // Research for stone widens a mine that stands on stone, 1.6 * 1.5 = 2.4, and leaves mines on
  // wood or on nothing alone. The archer takes it even on wood, because the deposit matters to
  // mines alone.
  const std::tuple<const char*, DepositType, float> cases[] = {{"mine", DepositType::stone, 2.4f},
                                                               {"mine", DepositType::wood, 1.6f},
                                                               {"mine", DepositType::none, 1.6f},
                                                               {"archer", DepositType::wood, 2.4f}};
  for (const auto& [id, deposit, radius] : cases) {
    Place(Plain(id)).ownTileResource = deposit;
    tower->SetScienceParameterByType(stone, 1.5f);
    EXPECT_FLOAT_EQ(tower->Radius(), radius) << id;
  }
}

TEST_F(TowerGrowthTest, AnAuraHoldsInRangeAndLingersAfterLeavingOrDemolition) {
  // The last entry is the value without an aura: 1 for the speed and health factors, 0 for tick
  // damage.
  const std::tuple<const char*, float Enemy::*, float> cases[] = {
      {"frost", &Enemy::speedModValue, 1}, {"crypt", &Enemy::healthModValue, 1}, {"thorn", &Enemy::tickDamageValue, 0}};
  for (const auto& [id, effect, none] : cases) {
    SCOPED_TRACE(id);
    TowerSetting& kind = Plain(id);
    // The flier stands within range, so this setting is what keeps the aura off it.
    kind.airTarget = false;
    kind.modEffectDict[kind.supportType] = {.modPower = {0.5f}, .modDuration = {1}};
    Place(kind);
    Enemy& leaving = Dummy({1, 0});
    Enemy& staying = Dummy({-1, 0});
    Enemy& flier = Dummy({0, 1}, "stormowl");
    // Twice the aura's duration of 1 s, so an enemy that stays must have its effect renewed.
    game.Wait(2);
    for (Enemy* enemy : {&leaving, &flier}) enemy->Owner().SetPosition(tower->Owner().Position() + Vec2{0, -6});
    // 0.5 s after leaving the effect still lingers; 0.7 s later its 1 s is over.
    game.Wait(0.5);
    EXPECT_EQ(leaving.*effect, 0.5f);
    EXPECT_EQ(flier.*effect, none) << "it was never in the aura";
    game.Wait(0.7);
    EXPECT_EQ(leaving.*effect, none);
    EXPECT_EQ(staying.*effect, 0.5f);

    // Triggers rest in a pause, and the tower is long gone when they wake.
    if (kind.supportType == ModType::speed_mod) Battle().SetGameState(GameState::pause);
    // An enemy still under the aura must lose the effect 1 s later, without the tower there to end
    // it.
    BuildManager::instance->RemoveTower(*tower);
    game.Wait(0.1);
    Fight();
    game.Wait(1.2);
    EXPECT_EQ(staying.*effect, none);
    // The enemies have to go, or the next kind of aura would act on them as well.
    for (Enemy* enemy : {&leaving, &staying, &flier}) Kill(*enemy);
  }
}

TEST_F(TowerGrowthTest, TheBestMineAroundRaisesAKillsIncome) {
  Battle().SetGameState(GameState::pause);
  DataManager::instance->openAllTowers = true;
  Pool().gold = Pool().wood = 1000;
  Place(Plain("archer"));
  const auto buildMine = [&](float mult, float bonus) {
    TowerSetting& kind = Plain("mine");
    kind.mineMult.fill(mult);
    // Wide enough for a mine on a neighbouring tile to cover the tower.
    kind.towerRadius.fill(5);
    TileObject& tile = FreeTileNear(tower->Owner().Position());
    tile.resourceType = DepositType::wood;
    tile.mineBonus = bonus;
    return BuildManager::instance->BuyTower(kind, tile);
  };
  buildMine(1.2f, 2);
  Tower* best = buildMine(1.5f, 7);
  EXPECT_EQ(tower->mineMult, 1.5f) << "even in a pause";
  // Both mines stand on wood, yet the resource is listed once.
  EXPECT_EQ(tower->gettedResourceList, std::vector{DepositType::wood});
  EXPECT_EQ(tower->mineStatusItems[0]->sprite, Sprite("icons/wood"));
  EXPECT_FALSE(tower->mineStatusItems[1]->Live());

  Fight();
  Pool() = {};
  Enemy& enemy = Dummy({2, 0});
  // With 1 health left a single shot is the kill that pays.
  enemy.curHealth = 1;
  UntilHurt(enemy);
  EXPECT_NEAR(Pool().gold, 1.5f * enemy.setting->reward, 0.1f);
  // 3 wood is a bonus of 2 at the best mine's factor of 1.5. The bonus of 7 would have given 10.5.
  EXPECT_NEAR(Pool().wood, 3, 0.01f);
  // Experience is the plain reward, without the mine's factor.
  EXPECT_EQ(tower->experience, enemy.setting->reward);

  BuildManager::instance->RemoveTower(*best);
  // Losing the best mine falls back to the next best, not to no bonus.
  EXPECT_EQ(tower->mineMult, 1.2f);
}

}  // namespace
}  // namespace wk
