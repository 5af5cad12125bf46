/*
 * Checks the abilities that come with ranks and then each enemy with its own abilities.
 * CheckAbility serves both, and demands only the fields that matter for the ability's type. Rules
 * across the whole list come last: name keys must be unique, and the enemies that the bestiary
 * starts with must exist.
 */
#include <algorithm>

#include "state/config/Settings.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

// The bestiary shows these from the start.
constexpr const char* kFirstEnemyKeys[] = {"0", "1", "4", "5", "66", "67"};

void CheckAbility(ContentCheck& check, const MobAbilityClass& ability) {
  // An empty slot needs no texts and no values.
  if (ability.type == AbilityType::none) return;
  check.Text("Skills", ability.abilityName_key);
  check.Text("Skills", ability.abilityDescription_key);
  // Fields that belong to another type of ability are left alone, whatever they hold.
  switch (ability.type) {
    case AbilityType::evasion:
      check.Given(ability.evasionAbility, "evasionAbility");
      for (const EvasionAbility& evasion : ability.evasionAbility)
        check.Within(evasion.evasionChance, 0, 100, "evasionChance");
      break;
    case AbilityType::mob_spawn:
      check.Given(ability.mobToSpawn, "mobToSpawn");
      check.Positive(ability.mobCount, "mobCount");
      check.That(ability.mobSpawnPoint != SpawnPoint::around, ability.mobSpawnPoint,
                 "nothing is ever spawned 'around'");
      break;
    case AbilityType::multiple_attacks: check.Positive(ability.attackCount, "attackCount"); break;
    case AbilityType::area_attack_on_death: check.Positive(ability.attackRaduis, "attackRaduis"); break;
    case AbilityType::revive: check.Within(ability.reviveChance, 0, 100, "reviveChance"); break;
    case AbilityType::protection: check.Given(ability.protectorToSpawn, "protectorToSpawn"); break;
    case AbilityType::distance_attack: check.Given(ability.distanceAttackAbilities, "distanceAttackAbilities"); break;
    case AbilityType::remove_aim: check.Within(ability.removeAimChance, 0, 100, "removeAimChance"); break;
    case AbilityType::reduce_damage:
      for (const ReduceDamageAbility& armour : ability.reduceDamageAbilities) {
        check.Text("Abilitys", armour.abilityDescription_key);
        // A fraction, unlike the chances above, which run from 0 to 100: 0.5 passes here and 50
        // does not.
        check.Within(armour.value, 0, 1, "value");
      }
      break;
    case AbilityType::none: break;
  }
}

void CheckEnemy(ContentCheck& check, const EnemySetting& enemy) {
  check.Text("Mobs", enemy.enemyName_key);
  check.Text("Mobs", enemy.enemyName_key, "_about");
  check.Given(enemy.icon, "icon");
  check.Given(enemy.look.rig, "rig");
  check.Positive(enemy.health, "health");
  check.Positive(enemy.moveSpeed, "moveSpeed");
  // Ranks count from 1, and rankAbilities has an entry for each: with 3 entries, ranks 1 to 3
  // pass.
  check.Within(enemy.rank, 1, check.settings.rankAbilities.size(), "rank");
  check.Within(enemy.tir, 1, 2, "tir");
  check.That(enemy.element != Element::none, enemy.element,
             "an enemy needs a real element, or it ignores plain effects");
  std::set<AbilityType> slots;
  for (const MobAbilityClass& ability : enemy.mobAbilities) {
    CheckAbility(check, ability);
    // Two slots of type none clash as well, since the type goes into the set whatever it is.
    check.That(slots.insert(ability.type).second, ability, "an enemy has one ability of a type");
    // This stands here and not in CheckAbility because the ranks' abilities pass through that
    // function too and may have this type.
    check.That(ability.type != AbilityType::reduce_damage, ability.type,
               "reduce_damage works only as a rank's ability");
  }
}

}  // namespace

void CheckEnemies(ContentCheck& check) {
  const Settings& settings = check.settings;
  for (const MobAbilityClass& ability : settings.rankAbilities) CheckAbility(check, ability);
  for (const EnemySetting* enemy : settings.enemySettings) CheckEnemy(check, *enemy);
  check.Unique(settings.enemySettings, &EnemySetting::enemyName_key, "enemyName_key");
  // Settings without a single enemy are not blamed for lacking the first ones.
  if (settings.enemySettings.empty()) return;
  for (const char* key : kFirstEnemyKeys) {
    if (std::ranges::count(settings.enemySettings, key, &EnemySetting::enemyName_key) == 0) {
      // A missing enemy has no value to blame, so the fault is added directly, with a subject in
      // place of the file and line.
      check.faults.push_back(fmt::format("enemies: none has the enemyName_key {}", key));
    }
  }
}

}  // namespace wk
