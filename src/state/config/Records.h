#pragma once

#include <string>
#include <utility>

namespace wk {

// What every record that others can refer to has: its name in content/, which the loader fills in.
struct Identified {
  std::string id;
};

struct AchivementSetting;
struct BuildScienceSetting;
struct EnemySetting;
struct GlobalEffectSetting;
struct MissionSetting;
struct ScienceSetting;
struct SpellSetting;
struct TowerSetting;
struct VolumeSetting;

inline constexpr int kFirstVolumeScienceIndex = 1000;

// The least and the greatest value, both included.
using IntRange = std::pair<int, int>;

}  // namespace wk
