/*
 * Checks towers and the modifier sets of weather and unique buildings. CheckTowers sends each
 * catalog tower through CheckTower, which applies the common rules and then branches by tower
 * type. CheckModifiers is a separate entry point that sends both sources of modifiers through
 * CheckModifierSet. Everything is reported through the ContentCheck passed in.
 */
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

void CheckEveryLevel(ContentCheck& check, const PerLevel<float>& values, std::string_view name) {
  // The loop does not stop at a bad value, so several levels of one tower can be reported.
  for (const float& value : values) check.Positive(value, name);
}

void CheckAttack(ContentCheck& check, const TowerSetting& tower) {
  CheckEveryLevel(check, tower.damage, "damage");
  CheckEveryLevel(check, tower.attackPerSecond, "attackPerSecond");
  // One kind of target is enough; the ground flag merely stands for the pair in the report.
  check.That(tower.groundTarget || tower.airTarget, tower.groundTarget, "the tower can target nothing");
  // Area damage and the area attack type are separate settings: a tower that fires projectiles may
  // also deal area damage, and then needs a radius.
  if (tower.isAreaDamage) CheckEveryLevel(check, tower.areaDamageRadius, "areaDamageRadius");
  // An area attack needs neither projectile nor bullet speed, so the checks below must stay behind
  // this return.
  if (tower.attackType == AttackType::area) return;
  check.Given(tower.projectile, "projectile");
  CheckEveryLevel(check, tower.bulletSpeed, "bulletSpeed");
}

void CheckSkills(ContentCheck& check, const TowerSetting& tower) {
  // Spare slot costs are allowed: three skills pass with four costs but not with two.
  check.That(tower.skillSlotCost.size() >= tower.skill.size(), tower.skillSlotCost, "each skill needs a slot's cost");
  for (const Skill& skill : tower.skill) {
    check.Text("Enhancements", skill.skillName_key);
    check.Text("Enhancements", skill.skillDescription_key);
    check.That(skill.skillType != Skill::SkillType::element_index, skill.skillType,
               "element_index has no effect in play");
    // Switching projectiles takes at least two entries; a skill that leaves them alone passes with
    // any number.
    check.That(!skill.changeProjectiles || tower.projectile.size() > 1, skill.changeProjectiles,
               "the tower has no second projectile");
  }
}

void CheckUniqueBuilding(ContentCheck& check, const TowerSetting& tower) {
  // The three text keys are required of unique buildings, unlike the upgrade descriptions further
  // down, which may be left out.
  for (const std::string* key : {&tower.disbonusIndex, &tower.disableDisbonusIndex, &tower.bonusIndex}) {
    check.Text("Fortifications", *key);
  }
  const auto& upgrades = tower.uniqueTowerUpgrades;
  // This must come before the first upgrade is read, because a list of the wrong size may be
  // empty.
  if (!check.That(upgrades.size() == kTowerLevels, upgrades, "uniqueTowerUpgrades needs an entry for each level"))
    return;
  check.That(!upgrades[0].modSetting.modList.empty(), upgrades[0], "the first level needs its drawback");
  for (const auto& upgrade : upgrades) check.TextIfGiven("Fortifications", upgrade.descriptionKey);
}

void CheckTower(ContentCheck& check, const TowerSetting& tower) {
  check.Text("Fortifications", tower.towerName_key);
  check.Text("Fortifications", tower.towerDescription_key);
  check.Given(tower.look.art, "art");
  for (const Resource& price : tower.price) check.Bundle(price);
  // Unique buildings leave here, so they need no build icon, shot points, science, radius or
  // skills. A rule meant for them as well belongs above this line.
  if (tower.type == TowerType::unique) return CheckUniqueBuilding(check, tower);

  check.Given(tower.buildIcon, "buildIcon");
  check.Given(tower.look.shotPoints, "shotPoints");
  check.Given(tower.buildScienceSetting, "buildScienceSetting");
  CheckEveryLevel(check, tower.towerRadius, "towerRadius");
  CheckSkills(check, tower);
  if (tower.type == TowerType::attack) CheckAttack(check, tower);
  if (tower.type == TowerType::mining) CheckEveryLevel(check, tower.mineMult, "mineMult");
  if (tower.type == TowerType::support) {
    // The supportType is a key into modEffectDict, so an entry under another key does not help the
    // tower.
    check.That(tower.modEffectDict.contains(tower.supportType), tower.supportType,
               "modEffectDict has no entry for the supportType");
  }
}

void CheckModifierSet(ContentCheck& check, const GlobalEffectSetting& set) {
  for (const GlobalEffectSetting::GameMod& mod : set.modList) {
    check.TextIfGiven("GlobalEffects", mod.descriptionIndex);
    // A modifier of this type is reported even if the rest of its entry is filled in.
    check.That(mod.modType != GlobalModType::effect, mod.modType, "modifiers of the type 'effect' do nothing in play");
  }
}

}  // namespace

void CheckTowers(ContentCheck& check) {
  const auto towers = check.settings.catalog.All<TowerSetting>();
  for (const TowerSetting* tower : towers) CheckTower(check, *tower);
  // Uniqueness is asked of the whole catalog, while the run of indices from 0 is asked of
  // towerSettings.
  check.Unique(towers, &TowerSetting::towerIndex, "towerIndex");
  check.Consecutive(check.settings.towerSettings, &TowerSetting::towerIndex, 0, "towerIndex");
}

void CheckModifiers(ContentCheck& check) {
  for (const GlobalEffectSetting* weather : check.settings.catalog.All<GlobalEffectSetting>()) {
    check.Text("Weather", weather->effectNameIndex);
    CheckModifierSet(check, *weather);
  }
  for (const TowerSetting* tower : check.settings.catalog.All<TowerSetting>()) {
    // These sets sit inside the tower upgrades and are reached through their towers. They share
    // the modifier rules but need no weather name.
    for (const auto& upgrade : tower->uniqueTowerUpgrades) CheckModifierSet(check, upgrade.modSetting);
  }
}

}  // namespace wk
