#pragma once

#include "state/config/RewardSetting.h"
#include "state/config/WaveGeneratorSetting.h"

namespace wk {

inline constexpr int kDifficultyCount = 3;
inline constexpr int kMissionsPerChapter = 10;
// Quest, tutorial and test missions are numbered from here up.
inline constexpr int kFirstSideMissionIndex = 1000;

struct BuildTarget {
  int count = 0;
  const TowerSetting* setting = nullptr;
  int level = 1;  // counted from 1

  bool operator==(const BuildTarget&) const = default;
};

struct GetSkillTarget {
  const TowerSetting* setting = nullptr;
  int skillCount = 0;
  int towerCount = 0;

  bool operator==(const GetSkillTarget&) const = default;
};

struct EnemiesTypeTarget {
  const EnemySetting* setting = nullptr;
  int count = 0;

  bool operator==(const EnemiesTypeTarget&) const = default;
};

// One objective. `targetType` says which field is read.
struct TargetSetting {
  enum class TargetType {
    kill_waves,
    survive_time,
    build,
    get_skill,
    kill_enemies,
    kill_enemies_type,
    resource_grab,
    timer_to_complete_mission
  };

  TargetType targetType = TargetType::kill_waves;
  int wavesToWin = 0;
  int secondsToSurvive = 0;
  BuildTarget buildTarget;
  GetSkillTarget getSkillTarget;
  int enemiesToWin = 0;
  EnemiesTypeTarget enemieTypeTarget;
  Resource resourceToWin;

  bool operator==(const TargetSetting&) const = default;
};

// One mission of the campaign, of a quest pack or of the tutorial.
struct MissionSetting : Identified {
  enum class MissionType { company, daily_quest, week_quest, month_quest };
  enum class MissionCompleteType { target, endless };
  enum class MissionBiomType { valley, forest, meadow, snow, rocks, lava, thicket, cave };

  std::string missionLocalizeCategory = "Missions";
  std::string missionName_key;  // <id>_name unless stated, and likewise <id>_description
  std::string missionDescription_key;
  std::string sceneName;  // the map; the id unless stated
  int missionSceneIndex = 0;
  int missionChapter = 0;  // in the campaign, this and the next follow from the index
  int missionIndexInChapter = 0;
  int energyPrice = 0;
  MissionType missionType = MissionType::company;
  MissionCompleteType missionCompleteType = MissionCompleteType::target;
  std::vector<TargetSetting> targets;
  bool missionTimer = false;
  int missionTimerSeconds = 0;
  SoundName missionMusic_name;
  std::vector<const GlobalEffectSetting*> globalModSetting;
  MissionBiomType missionBiomType = MissionBiomType::valley;
  WaveGeneratorSetting waveGeneratorSetting;
  std::vector<RewardSetting> missionReward;
  std::array<int, kDifficultyCount> diffCoinReward{};

  // A modified mission pays no wave rewards, and the fields below apply to it alone.
  bool missionMods = false;
  float startResMod = 1;
  float enemyHealthMod = 1;
  std::vector<const TowerSetting*> towersOpenMod;
  int castleHealthMod = 0;  // a factor; 0 changes nothing
};

}  // namespace wk
