/*
 * Turns the modifiers of a global effect into rows of signed, coloured text. SetupWeatherStats
 * rebuilds the rows at each call, and WeatherStat::Show formats one of them. The helpers sort out
 * which values are amounts and which are factors, and give the number and the unit to print.
 */
#include "battle/flow/WeatherPopup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using GameMod = GlobalEffectSetting::GameMod;

// For these, 0 means no change; for the rest, Show takes 1 as neutral.
bool IsAddend(const GameMod& mod) {
  if (mod.modType == GlobalModType::enemy) {
    return mod.enemyEffect == EnemyStat::evasion || mod.enemyEffect == EnemyStat::revive;
  }
  return mod.modType == GlobalModType::castle_health || mod.modType == GlobalModType::start_wave_delay;
}

int Magnitude(const GameMod& mod) {
  const bool crit = mod.modType == GlobalModType::tower && mod.towerStat == TowerStat::crit_chance;
  // A factor of 1.25 gives 25 and one of 0.8 gives 20; the sign is left to Show.
  return RoundToInt(std::abs(IsAddend(mod) || crit ? mod.value : 100 * mod.value - 100));
}

std::string Unit(const GameMod& mod) {
  if (mod.modType == GlobalModType::start_wave_delay) return Localize("ScrollPanel", "16");
  if (mod.modType == GlobalModType::castle_health) return Localize("ScrollPanel", "17");
  return "%";
}

}  // namespace

void WeatherStat::Show(const GameMod& mod, bool showZeroValue) {
  if (icon) icon->sprite = mod.icon;
  stat->text = Localize("GlobalEffects", mod.descriptionIndex);
  const float neutral = IsAddend(mod) ? 0 : 1;
  value->text = fmt::format("{}{}{}", mod.value > neutral ? "+" : "-", showZeroValue ? 0 : Magnitude(mod), Unit(mod));
  // The colour does not follow the sign, as a decrease can be the good change.
  value->color = mod.isPositive ? DataManager::setting->greenColor : DataManager::setting->redColor;
}

void WeatherPopup::SetupWeatherStats(const GlobalEffectSetting& setting) {
  title->text = Localize("Weather", setting.effectNameIndex);
  if (icon) icon->sprite = setting.icon;
  statParent->DestroyChildren();
  statList.clear();
  for (const GameMod& mod : setting.modList) {
    // A modifier without a description gets no row.
    if (mod.descriptionIndex.empty()) continue;
    statList.push_back(statPrefab.Instantiate<WeatherStat>(*statParent));
    SetupStat(*statList.back(), mod);
  }
}

}  // namespace wk
