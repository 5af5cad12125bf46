#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/records/OrderedMap.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/Resource.h"
#include "state/config/TutorialPackType.h"

namespace wk {

inline constexpr int kTowerLevels = 4;

template <class T>
using PerLevel = std::array<T, kTowerLevels>;

enum class AttackType { ballistic, area, chain, group_ballistic };

// A status effect that a tower puts on enemies.
struct ModEffect {
  PerLevel<float> modPower{};  // a factor on health or speed (less is stronger), or the damage of a tick
  PerLevel<float> modDuration{};
  bool hasModChance = false;
  PerLevel<float> modChance{};  // percent
};

// An enhancement that a tower can learn in battle.
struct Skill {
  enum class SkillType {
    damage,
    mod_power,
    mod_duration,
    explosion_radius,
    attack_radius,
    attack_per_second,
    lock_speed,
    bullet_speed,
    crit_chance,
    element_index,
    mining_index,
    mining_resource,
    add_air_attack,
    area_burn
  };
  using ResourceType = SkillResourceType;

  std::string skillName_key;  // "Enhancements"
  std::string skillDescription_key;
  SpriteName icon;
  SkillType skillType = SkillType::damage;
  ModType modType = ModType::health_mod;
  ResourceType resourceType = ResourceType::wood;
  float secondTargetDamageMult = 1;
  float duration = 0;  // of an area_burn
  float value = 1;     // the new multiplier; for area_burn the damage of a tick

  bool addPostament = false;
  bool changeAnimation = false;
  bool changeProjectiles = false;
  bool enableObjects = false;
  bool switchProjectileType = false;
  ProjectileType projectileType = ProjectileType::arrow;

  // Whether modType means anything for this skill.
  bool ShowMod() const { return skillType == SkillType::mod_power || skillType == SkillType::mod_duration; }
  // Whether value is a factor on one of the tower's figures, and so worth showing.
  bool HasFactor() const { return skillType != SkillType::add_air_attack && skillType != SkillType::area_burn; }
};

// What a tower's templates are built from.
struct TowerLook {
  std::string art;               // the folder of its pictures; of a unique building, its rig
  PerLevel<float> topHeight{};   // art pixels from the ground to the top's origin
  std::vector<Vec2> shotPoints;  // from the top's origin: one for each view sector, or one for all
  bool needRefreshAnimation = false;
  bool noAimAnim = false;

  std::string Base(int level) const { return art + "/base-" + std::to_string(level + 1); }
  std::string Top() const { return art + "/top"; }
  std::string SkilledTop() const { return art + "/top-skilled"; }
};

// One kind of tower or unique building.
struct TowerSetting : Identified {
  struct UniqueTowerUpgrade {
    std::string descriptionKey;  // "Fortifications"
    GlobalEffectSetting modSetting;
  };

  int towerIndex = 0;
  std::string towerName_key;  // "Fortifications"
  std::string towerDescription_key;
  TemplateName prefab;  // the id unless stated
  SpriteName buildIcon;
  SpriteName previewIcon;
  TowerLook look;

  TowerType type = TowerType::attack;
  AttackType attackType = AttackType::ballistic;
  PerLevel<int> chainAttackCount{};
  float chainDamageReduce = 1;  // factor on the damage after each jump
  TowerDetailType towerDetailType = TowerDetailType::shot;
  bool groundTarget = true;
  bool airTarget = false;
  Element element = Element::none;
  ModEffectType modEffect = ModEffectType::none;
  OrderedMap<ModType, ModEffect> modEffectDict;
  PerLevel<float> towerRadius{};

  std::vector<TemplateName> projectile;  // the second is used after a skill that changes projectiles
  ProjectileType projectileType = ProjectileType::arrow;
  bool isAreaDamage = false;
  PerLevel<float> damage{};
  PerLevel<float> areaDamageRadius{};
  float damageToSecondaryTargetMult = 0.5f;
  PerLevel<float> attackPerSecond{};
  PerLevel<float> bulletSpeed{};
  PerLevel<float> lockTargetTime{};
  PerLevel<float> critChance{};  // percent

  ModType supportType = ModType::health_mod;
  PerLevel<float> mineMult{};

  std::string disbonusIndex;  // keys of a unique building's information popup
  std::string disableDisbonusIndex;
  std::string bonusIndex;
  std::vector<UniqueTowerUpgrade> uniqueTowerUpgrades;
  std::optional<TutorialPackType> uniqueBuildingTutorial;

  PerLevel<Resource> price{};  // to build, then to reach each further level
  std::vector<Skill> skill;
  std::vector<float> skillSlotCost;  // experience
  const BuildScienceSetting* buildScienceSetting = nullptr;
  const BuildScienceSetting* mineSkillScienceSetting = nullptr;
  std::vector<const ScienceSetting*> sciences;
  std::vector<const ScienceSetting*> priceReduceSciences;

  bool canRotate = false;
  bool hasIdle = false;
  float attackAnimToBulletSpeed = 0;  // 0 plays the attack at its own speed
  SoundName idleSound;
  std::vector<SoundName> lockSound;
  std::vector<SoundName> attackSound;
};

}  // namespace wk
