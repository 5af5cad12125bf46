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
    case StatType::tick_damage: return kind.modEffectDict.at(kind.supportType).modPower.at(level);
    case StatType::mod_duration: return kind.modEffectDict.at(kind.supportType).modDuration.at(level);
    case StatType::mine_mult: return kind.mineMult.at(level);
    case StatType::aoe_radius: return kind.areaDamageRadius.at(level);
  }
  return 0;
}

std::string StatText(float value, bool tenths) {
  constexpr float kFloatNoise = 0.0005f;
  return CustomUtilies::FormatNumText(value + kFloatNoise, tenths);
}

StatType ModStat(ModType type) {
  if (type == ModType::health_mod) return StatType::sick;
  return type == ModType::speed_mod ? StatType::slow : StatType::tick_damage;
}

StatType AuraStat(const TowerSetting& kind) { return ModStat(kind.supportType); }

const char* TakenNameKey(StatType stat) {
  if (stat == StatType::slow) return "25";
  return stat == StatType::sick ? "26" : nullptr;
}

}  // namespace wk
