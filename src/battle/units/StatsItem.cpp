/*
 * Turns a tower's figures into text for the rows of a list. StatAt reads a figure from the
 * settings, StatText writes it out, and Show puts it on the row beside an icon and a localized
 * name. The other functions choose which stat or name key fits a status effect or a skill.
 */
#include "battle/units/StatsItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {

void StatsItem::Show(StatType stat, std::string shownValue, std::string shownIncrement, const char* nameKey) {
  const StatIconData& data = DataManager::setting->statIconData[stat];
  Owner().SetActive(true);
  icon->sprite = data.icon;
  text->text = Localize("Specifications", nameKey ? nameKey : data.nameIndex.c_str());
  value->text = std::move(shownValue);
  increment->text = std::move(shownIncrement);
}

float StatAt(const TowerSetting& kind, StatType stat, int level) {
  switch (stat) {
    case StatType::attack_radius: return kind.towerRadius.at(level);
    case StatType::damage: return kind.damage.at(level);
    case StatType::attack_speed: return kind.attackPerSecond.at(level);
    case StatType::bullet_speed: return kind.bulletSpeed.at(level);
    case StatType::lock_speed: return kind.lockTargetTime.at(level);
    case StatType::crit: return kind.critChance.at(level);
    case StatType::slow:
    case StatType::sick:
    // All three give the power of the effect under `supportType`, whichever was asked for.
    // AuraStat tells which of them describes that effect.
    case StatType::tick_damage: return kind.modEffectDict.at(kind.supportType).modPower.at(level);
    case StatType::mod_duration: return kind.modEffectDict.at(kind.supportType).modDuration.at(level);
    case StatType::mine_mult: return kind.mineMult.at(level);
    case StatType::aoe_radius: return kind.areaDamageRadius.at(level);
  }
  return 0;
}

std::string StatText(float value, bool tenths) {
  constexpr float kFloatNoise = 0.0005f;
  // The figure is cut, not rounded, so a float that lands just under its meant value would lose a
  // step: 0.0999999 would show as 0.09. With the addition it is 0.1004999 and shows as 0.1.
  return CustomUtilies::FormatNumText(value + kFloatNoise, tenths);
}

StatType ModStat(ModType type) {
  if (type == ModType::health_mod) return StatType::sick;
  // Any type other than health or speed counts as damage over time.
  return type == ModType::speed_mod ? StatType::slow : StatType::tick_damage;
}

StatType AuraStat(const TowerSetting& kind) { return ModStat(kind.supportType); }

// A null result can go straight to Show as `nameKey`, which then falls back on the stat's own
// name.
const char* TakenNameKey(StatType stat) {
  if (stat == StatType::slow) return "25";
  return stat == StatType::sick ? "26" : nullptr;
}

const char* FactorNameKey(const Skill& skill) {
  using enum Skill::SkillType;
  // Indexed by the number of `resourceType`, so the order must follow that enum: 0 gives
  // "yield_wood", and a value past the sixth entry throws.
  static constexpr std::array kYields{"yield_wood",   "yield_stone",   "yield_iron",
                                      "yield_sulfur", "yield_crystal", "yield_gem"};
  switch (skill.skillType) {
    case damage: return "1";
    // What is left of an enemy's speed or health shrinks by the factor, and so the effect grows.
    case mod_power:
      if (skill.modType == ModType::speed_mod) return "speed_left";
      return skill.modType == ModType::health_mod ? "15" : "24";
    case mod_duration: return "23";
    case explosion_radius: return "6";
    case attack_radius: return "0";
    case attack_per_second: return "2";
    case lock_speed: return "4";
    case bullet_speed: return "3";
    case crit_chance: return "5";
    case element_index: return "element";
    case mining_index: return "21";
    case mining_resource: return kYields.at(static_cast<std::size_t>(skill.resourceType));
    case add_air_attack:
    // These have no factor to name. There is no default label, so a compiler that checks switches
    // over enums can point out a newly added type.
    case area_burn: break;
  }
  return nullptr;
}

}  // namespace wk
