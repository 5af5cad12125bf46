/*
 * Checks that mission objectives can be met by the player with the least developed castle.
 * CheckUnlocks walks the missions in list order and carries two running totals: a LeastCastle,
 * which build objectives raise, and the resources earned so far. Build objectives are tested
 * against the earnings, skill objectives against the castle. Missions of other types are then
 * tested against a new castle.
 */
#include <algorithm>
#include <map>

#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

// The least castle of a player who has come so far: a new account's, and what objectives have forced on it since.
class LeastCastle {
 public:
  Resource spent;

  int Level(const BuildScienceSetting& building) const {
    // A building that was never raised has no entry and keeps its startLevel. A level below 0
    // means it is not built.
    const auto raised = levels_.find(&building);
    return raised == levels_.end() ? building.startLevel : raised->second;
  }

  void Raise(const BuildScienceSetting& building, int level) {
    // The goal is capped at the last level, and a building already there costs nothing. The level
    // is read anew each turn, because a condition below may have raised this same building.
    while (Level(building) < std::min<int>(level, std::ssize(building.buildScienceLevels) - 1)) {
      const int next = Level(building) + 1;
      // The level is recorded before the conditions are followed, so buildings that require each
      // other do not recurse forever.
      levels_[&building] = next;
      // Each step is paid for: going from -1 to 1 adds the prices of levels 0 and 1. Levels
      // covered by startLevel are free.
      spent += building.buildScienceLevels[next].price;
      for (const BuildScienceCondition& condition : building.buildScienceLevels[next].conditions) {
        if (condition.conditionBuilding) Raise(*condition.conditionBuilding, condition.conditionBuildingLevel);
      }
    }
  }

  int SkillCount(const TowerSetting& tower) const {
    const BuildScienceSetting* building = tower.buildScienceSetting;
    if (!building) return std::ssize(tower.skill);
    if (Level(*building) < 0) return 0;
    int count = std::ssize(tower.skill);
    for (int unbuilt = Level(*building) + 1; unbuilt < std::ssize(building->buildScienceLevels); ++unbuilt) {
      // The count starts from all skills and loses those that higher levels bring. With 4 skills,
      // of which level 1 brings one and level 2 two, a building at level 0 leaves 1.
      count -= std::ssize(building->buildScienceLevels[unbuilt].skillIndex);
    }
    // The condition counts as 1 when true: one more skill is missing while its own science is
    // unbuilt.
    return count - (tower.mineSkillScienceSetting && Level(*tower.mineSkillScienceSetting) < 0);
  }

 private:
  std::map<const BuildScienceSetting*, int> levels_;
};

// A build objective keeps the player out until the castle can make its tower.
void CheckBuildObjectives(ContentCheck& check, const MissionSetting& mission, LeastCastle& castle,
                          const Resource& earned) {
  for (const TargetSetting& target : mission.targets) {
    const TowerSetting* tower = target.buildTarget.setting;
    if (target.targetType != TargetType::build || !tower || !tower->buildScienceSetting) continue;
    // Level 0 is the first built level. The castle keeps it, and its cost, for the missions that
    // follow.
    castle.Raise(*tower->buildScienceSetting, 0);
    // Both sides are totals since the start. With 50 drawings earned and two unlocks at 30 each,
    // the first passes and the second fails at 60.
    bool paid = castle.spent.drawing <= earned.drawing;
    for (const ResourceType material : kMaterials) paid = paid && castle.spent[material] <= earned[material];
    check.That(paid, target, fmt::format("the missions before this one do not pay for unlocking {}", tower->id));
  }
}

// A skill objective lets everybody in, so nobody may lack its skills.
void CheckSkillObjectives(ContentCheck& check, const MissionSetting& mission, const LeastCastle& castle) {
  for (const TargetSetting& target : mission.targets) {
    const GetSkillTarget& goal = target.getSkillTarget;
    // Missions with missionMods are exempt from this rule.
    if (target.targetType != TargetType::get_skill || !goal.setting || mission.missionMods) continue;
    check.That(castle.SkillCount(*goal.setting) >= goal.skillCount, target,
               fmt::format("a player may come here without these skills of {}", goal.setting->id));
  }
}

}  // namespace

void CheckUnlocks(ContentCheck& check) {
  LeastCastle castle;
  Resource earned;
  for (const MissionSetting* mission : check.settings.missions) {
    // The order matters: build objectives raise the castle before the same mission's skills are
    // counted, and the reward comes last so that a mission cannot pay for its own unlocks.
    CheckBuildObjectives(check, *mission, castle, earned);
    CheckSkillObjectives(check, *mission, castle);
    for (const RewardSetting& reward : mission->missionReward) earned += reward.resource;
  }
  // Quests are open from the first day.
  for (const MissionSetting* mission : check.settings.catalog.All<MissionSetting>()) {
    // The empty braces make a fresh castle at its start levels, so nothing forced by the company
    // missions counts here.
    if (mission->missionType != MissionSetting::MissionType::company) CheckSkillObjectives(check, *mission, {});
  }
}

}  // namespace wk
