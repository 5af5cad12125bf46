#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "state/config/BattleKinds.h"
#include "state/config/Names.h"
#include "state/config/Records.h"

namespace wk {

enum class MoveType { walk, fly };

enum class AbilityType {
  none,
  evasion,
  mob_spawn,
  multiple_attacks,
  area_attack_on_death,
  revive,
  protection,
  distance_attack,
  remove_aim,
  reduce_damage
};
enum class SpawnTrigger { on_death, on_get_damage, on_distance };
enum class SpawnPoint { spawner, myself, around, on_distance };

struct EvasionAbility {
  ProjectileType evasionProjectileType = ProjectileType::all;
  float evasionChance = 0;  // percent
};

struct ReduceDamageAbility {
  std::string abilityDescription_key;  // "Abilitys"
  ProjectileType projectileType = ProjectileType::arrow;
  float value = 1;  // damage factor
};

struct DistanceAttackAbility {
  int distance = 0;  // tiles from the castle
  int attackCount = 1;
  float attackInterval = 0;
  bool removeAfterAttack = false;
};

// One ability of an enemy kind or of a rank. `type` says which of the groups below is read.
struct MobAbilityClass {
  std::string abilityName_key;  // "Skills"
  std::string abilityDescription_key;
  AbilityType type = AbilityType::none;

  std::vector<EvasionAbility> evasionAbility;

  const EnemySetting* mobToSpawn = nullptr;
  SpawnTrigger mobSpawnTrigger = SpawnTrigger::on_death;
  SpawnPoint mobSpawnPoint = SpawnPoint::spawner;
  int doMobSpawnDistance = 0;        // tiles
  int mobSpawnDistanceToCastle = 0;  // tiles
  float mobCount = 0;
  float spawnTimeInterval = 0;
  float spawnDistance = 0;  // world units

  int attackCount = 0;
  float attackInterval = 0;
  float attackRaduis = 0;

  float reviveChance = 0;  // percent
  const EnemySetting* protectorToSpawn = nullptr;
  std::vector<DistanceAttackAbility> distanceAttackAbilities;
  float removeAimChance = 0;  // percent
  std::vector<ReduceDamageAbility> reduceDamageAbilities;

  TemplateName abilityEffect;
};

// What an enemy's template is built from.
struct EnemyLook {
  SpriteName rig;
  SpriteName backRig;  // seen while walking away; the front one serves when there is none
  float scale = 1;
  SpriteName projectile;
  float projectileLaunchDelay = 0;
};

// One kind of enemy.
struct EnemySetting : Identified {
  std::string enemyName_key;  // "Mobs"; also the kind's identity in objectives and on the device
  SpriteName icon;
  SpriteName frame;
  SpriteName previewIcon;
  SpriteName bestiaryOpenIcon;
  SpriteName bestiaryClosedIcon;
  TemplateName prefab;  // the pool key; the id unless stated
  EnemyLook look;

  float health = 1;
  int damage = 1;
  MoveType moveType = MoveType::walk;
  float moveSpeed = 1;
  std::vector<TemplateName> deathEffect;
  float reward = 0;  // gold, tower experience and mission points for a kill
  Element element = Element::none;
  int tir = 1;   // 1 or 2
  int rank = 1;  // 1 to 3
  std::vector<MobAbilityClass> mobAbilities;

  float moveSpeedToAnimMult = 1;
  bool hasRandMovement = false;
  float randMoveRadius = 0;
  Vec2 randMoveSpeed{0, 0};  // least and greatest

  SoundName walkSound;
  SoundName attackSound;
  SoundName getDamageSound;
  SoundName deathSound;
};

}  // namespace wk
