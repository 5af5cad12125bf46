// A tower's figures, and the research and battle-wide modifiers that go into them.

#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/core/Object.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

// Returns a pointer to member, so that CheckGlobalMods can multiply the matching field without a
// switch of its own. The mine stat leaves the switch and ends at allMine.
float TowerFactors::*FactorOf(TowerStat stat) {
  switch (stat) {
    case TowerStat::damage: return &TowerFactors::damage;
    case TowerStat::radius: return &TowerFactors::attackRadius;
    case TowerStat::attack_speed: return &TowerFactors::attackSpeed;
    case TowerStat::mod_power: return &TowerFactors::modPower;
    case TowerStat::mod_duration: return &TowerFactors::modDuration;
    case TowerStat::crit_chance: return &TowerFactors::critChance;
    case TowerStat::mine: break;
  }
  return &TowerFactors::allMine;
}

}  // namespace

// Sources add their excess over 1: factors of 1.2 and 1.1 make 1.3.
float Tower::Stacked(float TowerFactors::*factor) const { return skill.*factor + science.*factor + global.*factor - 2; }

// Takes the level as an argument so that the upgrade popup can ask for the next one; at() throws
// for a level beyond the table.
float Tower::RadiusAt(int atLevel) const {
  return setting->towerRadius.at(atLevel) * Stacked(&TowerFactors::attackRadius);
}

// The factor multiplies a time, so a value below 1 is the faster one: 2 seconds at 0.8 make 1.6.
float Tower::LockTime() const { return setting->lockTargetTime[level] * Stacked(&TowerFactors::lockSpeed); }

// Here the factor multiplies the rate before it is inverted, so a higher value is faster: 2
// attacks per second at 1.25 make 1 / 2.5 = 0.4 seconds.
float Tower::ReloadTime() const { return 1 / (setting->attackPerSecond[level] * Stacked(&TowerFactors::attackSpeed)); }

// Does not go through Stacked: the skill scales the tower's own chance, while the other two add
// percentage points. A base of 10 with 1.5, 3 and 1 gives 10 * 1.5 + 3 + 1 = 19.
float Tower::CritChance() const {
  return setting->critChance[level] * skill.critChance + science.critChance + global.critChance;
}

float Tower::BulletSpeed() const { return setting->bulletSpeed[level] * Stacked(&TowerFactors::bulletSpeed); }

float Tower::ExplosionRadius() const {
  return setting->areaDamageRadius[level] * Stacked(&TowerFactors::explosionRadius);
}

// The setting must have an entry for its supportType, as at() throws otherwise; the same holds for
// AuraDuration.
float Tower::AuraPower() const {
  return setting->modEffectDict.at(setting->supportType).modPower[level] * Stacked(&TowerFactors::modPower);
}

float Tower::AuraDuration() const {
  return setting->modEffectDict.at(setting->supportType).modDuration[level] * Stacked(&TowerFactors::modDuration);
}

// Leaves research out; MineYield adds it, together with the factors for the single material.
float Tower::IncomeMult() const { return mineMult * (skill.allMine + global.allMine - 1); }

float Tower::MineYield(const TileObject& deposit) const {
  const ResourceType material = ToMaterial(deposit.resourceType);
  // Subtracting 3 removes the neutral 1 of the three terms added to IncomeMult. With a bonus of 2
  // and terms of 1.5, 1.2, 1.1 and 1 the yield is 2 * 1.8 = 3.6.
  return deposit.mineBonus * (IncomeMult() + skill.mine[material] + science.allMine + science.mine[material] - 3);
}

// Neither step clears what it adds to, so a second call would list the skills twice and count the
// research twice. ownTileResource must be set before, since radius research for mining towers
// depends on it.
void Tower::SetBaseParameters() {
  SetupTowerSkills();
  for (const ScienceSetting* research : setting->sciences) {
    const float value = DataManager::instance->ScienceValue(*research);
    for (const ScienceEffect& effect : research->scienceEffects) SetScienceParameterByType(effect, value);
  }
}

void Tower::SetScienceParameterByType(const ScienceEffect& effect, float value) {
  // Research adds up on top of the initial 1: values of 1.15 and 1.1 leave a factor of 1.25.
  const float excess = value - 1;
  const ScienceResourceType scope = effect.resourceType;
  switch (effect.parameterType) {
    case ParameterType::damage:
      science.damage += excess;
      // A tower with a tick damage aura also deals damage through the aura, so damage research
      // raises its power too.
      if (setting->modEffectDict.contains(ModType::tick_damage)) science.modPower += excess;
      break;
    case ParameterType::attack_radius:
      // A mining tower gains radius only from research for all resources or for the deposit under
      // it. The test for none comes first, so that ToMaterial is not asked about a tile without a
      // deposit.
      if (!Is(Type::mining) || scope == ScienceResourceType::all ||
          (ownTileResource != DepositType::none && Covers(scope, ToMaterial(ownTileResource)))) {
        science.attackRadius += excess;
      }
      break;
    case ParameterType::earn_resources:
      // Research for everything goes into allMine alone; entering it per material as well would
      // count it twice in MineYield.
      if (scope == ScienceResourceType::all) {
        science.allMine += excess;
        break;
      }
      for (const ResourceType material : kMaterials) {
        if (material != ResourceType::gold && Covers(scope, material)) science.mine[material] += excess;
      }
      break;
    case ParameterType::area_damage: science.explosionDamage += excess; break;
    case ParameterType::area_radius: science.explosionRadius += excess; break;
    case ParameterType::attack_per_second: science.attackSpeed += excess; break;
    case ParameterType::lock_speed: science.lockSpeed += excess; break;
    case ParameterType::bullet_speed: science.bulletSpeed += excess; break;
    case ParameterType::crit_chance: science.critChance += excess; break;
    case ParameterType::mod_power: science.modPower += excess; break;
    case ParameterType::mod_duration: science.modDuration += excess; break;
    case ParameterType::element_mult: science.element += excess; break;
    default: break;
  }
}

void Tower::CheckGlobalMods() {
  // Starting from neutral factors lets this run again whenever the modifiers change. Modifiers on
  // the same stat multiply, so 1.2 and 1.1 make 1.32 here, and only the product enters Stacked.
  global = {};
  for (const GlobalEffectSetting::GameMod* mod : GlobalEffectManager::instance->Mods(GlobalModType::tower)) {
    if (mod->towerType != setting->type) continue;
    if (mod->needTowerDetailType && mod->towerDetailType != setting->towerDetailType) continue;
    if (mod->needProjectileType && mod->projectileType != curProjectileType) continue;
    global.*FactorOf(mod->towerStat) *= mod->value;
  }
}

void Tower::UpdateTowerRadius() {
  const float radius = Radius();
  tile->radiusRenderer->SetRadius(radius);
  // The scale is the diameter, so a radius of 3 gives 6. DetectTowersInRange reads the outline of
  // this detector and has to come after a change of radius.
  detector->localScale = Vec2(2 * radius);
  for (const ParticleParameterData& effect : radiusEffect) effect.Apply(setting->towerRadius[level]);
}

}  // namespace wk
