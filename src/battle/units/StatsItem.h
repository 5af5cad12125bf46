#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "state/config/LookSettings.h"
#include "state/config/Records.h"

namespace wk {

class Image;
class Text;
struct Skill;

// One row of a list of a tower's figures.
class StatsItem : public Component {
 public:
  Handle<Image> icon;
  Handle<Text> text, value, increment;

  // Shows the row with the stat's icon and name. `nameKey` replaces the usual key of "Specifications".
  void Show(StatType stat, std::string shownValue, std::string shownIncrement = {}, const char* nameKey = nullptr);
};

inline constexpr std::array kAttackStats{StatType::attack_radius, StatType::damage,     StatType::attack_speed,
                                         StatType::bullet_speed,  StatType::lock_speed, StatType::crit};

// A kind's figure at a level, as its settings list it. Powers and durations are those of its aura.
float StatAt(const TowerSetting& kind, StatType stat, int level);
// A figure to hundredths or by the rule of tenths, rounded down but not below what it is meant to be: 1.85 - 1.75 is
// 0.1.
std::string StatText(float value, bool tenths);
// The stat that shows the power of a status effect.
StatType ModStat(ModType type);
// The stat that shows the power of a support tower's aura.
StatType AuraStat(const TowerSetting& kind);
// Speed and health are shown either as what an effect leaves of them, under the stat's own name, or as what it takes,
// under this name of "Specifications"; null for the stats that are not shown so.
const char* TakenNameKey(StatType stat);
// The name in "Specifications" of the figure that a skill's factor multiplies; null for a skill without a factor.
const char* FactorNameKey(const Skill& skill);

}  // namespace wk
