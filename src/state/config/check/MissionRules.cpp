/*
 * Checks each mission of the catalog by itself, its objectives, waves and rewards, and then how
 * missions are put together into the campaign and the quest packs. An objective is first reduced
 * to one figure and one subject by Demand, which lets CheckTargets compare objectives of all types
 * in the same way. Then CheckTargetSubject asks whether the mission can offer that tower or bring
 * that enemy.
 */
#include <algorithm>

#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

using MissionType = MissionSetting::MissionType;
using TargetType = TargetSetting::TargetType;

// An element without an entry counts the same as one with weight 0. The enemy must be in the list
// too, since the weight alone belongs to its whole element.
bool Draws(const WaveGeneratorSetting& waves, const EnemySetting* enemy) {
  const auto weight = waves.elementPercents.find(enemy->element);
  return weight != waves.elementPercents.end() && weight->second > 0 &&
         std::ranges::count(waves.enemiesList, enemy) > 0;
}

// Whether a wave can hold the kind, or an enemy that calls it in.
bool CanAppear(const MissionSetting& mission, const EnemySetting& kind) {
  const WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
  // The share of tier 2 grows through a chapter, from none in its first mission.
  const bool hasSecondTier = mission.missionType != MissionType::company || mission.missionMods || waves.isBossFight ||
                             mission.missionIndexInChapter > 0;
  // Calling goes one step deep: the caller must be in the list itself. The tier asked about is
  // that of the listed enemy, so a tier 2 caller does not help in the first mission of a chapter
  // without mods or a boss fight.
  return std::ranges::any_of(waves.enemiesList, [&](const EnemySetting* enemy) {
    const bool callsIt = std::ranges::any_of(enemy->mobAbilities, [&](const MobAbilityClass& ability) {
      return ability.mobToSpawn == &kind || ability.protectorToSpawn == &kind;
    });
    return (enemy == &kind || callsIt) && (enemy->tir == 1 || hasSecondTier);
  });
}

void CheckWaves(ContentCheck& check, const WaveGeneratorSetting& waves) {
  // An empty list means a mission without waves, whose other wave settings do not matter.
  if (waves.enemiesList.empty()) return;
  check.Positive(waves.waveAmount, "waveAmount");
  check.Positive(waves.waveAmountAdd.step, "step");
  const IntRange& size = waves.mobInWaveBaseAmountDispersion;
  // {0, 0} and {1, 3} pass, {3, 1} does not.
  check.That(size.first >= 0 && size.first <= size.second, size, "the least wave size comes first");
  if (waves.isMovingSpawners) check.Positive(waves.moveSpawnersInterval, "moveSpawnersInterval");
  if (waves.spawnerTypeChange == WaveGeneratorSetting::SpawnerTypeChange::variable) {
    check.Given(waves.spawnerTypeByWave, "spawnerTypeByWave");
  }
  for (const EnemySetting* const& enemy : waves.enemiesList) {
    check.That(Draws(waves, enemy), enemy, fmt::format("{} is never drawn: its element has no weight", enemy->id));
    // An enemy of tier 1 meets this by itself, so in effect only the higher tier needs a partner.
    const bool hasFirstTier = std::ranges::any_of(waves.enemiesList, [&](const EnemySetting* other) {
      return other->element == enemy->element && other->rank == enemy->rank && other->tir == 1;
    });
    check.That(hasFirstTier, enemy, fmt::format("{} needs a tier 1 of its element and rank beside it", enemy->id));
  }
  // Together with the tier rule above, this leaves each element that has a weight with an enemy of
  // both rank 1 and tier 1.
  for (const auto& entry : waves.elementPercents) {
    const bool hasFirstRank = std::ranges::any_of(waves.enemiesList, [&](const EnemySetting* enemy) {
      return enemy->element == entry.first && enemy->rank == 1;
    });
    check.That(entry.second == 0 || hasFirstRank, entry.second, "an element with a weight needs an enemy of rank 1");
  }
}

// The one figure that an objective asks for, and the kind of tower or enemy that it is about.
std::pair<float, const void*> Demand(const TargetSetting& target) {
  // Types without a tower or enemy give a null subject, so two objectives of such a type look the
  // same to CheckTargets even if their figures differ.
  switch (target.targetType) {
    case TargetType::kill_waves: return {target.wavesToWin, nullptr};
    case TargetType::survive_time: return {target.secondsToSurvive, nullptr};
    case TargetType::build: return {target.buildTarget.count, target.buildTarget.setting};
    case TargetType::get_skill: return {target.getSkillTarget.towerCount, target.getSkillTarget.setting};
    case TargetType::kill_enemies: return {target.enemiesToWin, nullptr};
    case TargetType::kill_enemies_type: return {target.enemieTypeTarget.count, target.enemieTypeTarget.setting};
    case TargetType::resource_grab: {
      // The amounts of all materials are added up: 30 of one and 20 of another make 50, and one
      // material above 0 is enough to ask for something.
      float total = 0;
      for (const ResourceType material : kMaterials) total += target.resourceToWin[material];
      return {total, nullptr};
    }
    // Falls through to a figure of 0, which CheckTargets then blames as an objective that asks for
    // nothing.
    case TargetType::timer_to_complete_mission: break;
  }
  return {0, nullptr};
}

void CheckTargetSubject(ContentCheck& check, const MissionSetting& mission, const TargetSetting& target) {
  // Gives false for a tower that is missing or not offered, and the callers then leave its level
  // or skills alone. The parameter is a reference to the pointer so that the fault is placed at
  // the objective's field.
  const auto checkOffered = [&](const TowerSetting* const& tower) {
    if (!check.Given(tower, "setting")) return false;
    // Without missionMods nothing limits the towers. With them the tower must be listed in
    // towersOpenMod, except a unique one, which the next line lets through.
    const bool offered = !mission.missionMods || std::ranges::count(mission.towersOpenMod, tower) > 0;
    return check.That(offered || tower->type == TowerType::unique, tower, "the mission does not offer this tower");
  };
  if (target.targetType == TargetType::build && checkOffered(target.buildTarget.setting)) {
    check.Within(target.buildTarget.level, 1, kTowerLevels, "level");
  }
  if (target.targetType == TargetType::get_skill && checkOffered(target.getSkillTarget.setting)) {
    // The tower is not null here, because checkOffered has already passed. With 4 skills, 1 to 4
    // may be asked for.
    check.Within(target.getSkillTarget.skillCount, 1, target.getSkillTarget.setting->skill.size(), "skillCount");
  }
  // Bound for each type of objective, but looked at only for kill_enemies_type.
  const EnemySetting* const& enemy = target.enemieTypeTarget.setting;
  if (target.targetType == TargetType::kill_enemies_type && check.Given(enemy, "setting")) {
    check.That(CanAppear(mission, *enemy), enemy, fmt::format("{} never comes in this mission", enemy->id));
  }
  if (target.targetType == TargetType::kill_waves || target.targetType == TargetType::kill_enemies) {
    check.That(!mission.waveGeneratorSetting.enemiesList.empty(), target, "the mission has no waves");
  }
}

void CheckTargets(ContentCheck& check, const MissionSetting& mission) {
  // A mission that is completed in another way may have no objectives.
  if (mission.missionCompleteType == MissionSetting::MissionCompleteType::target)
    check.Given(mission.targets, "targets");
  std::set<std::pair<TargetType, const void*>> seen;
  for (const TargetSetting& target : mission.targets) {
    const auto [amount, subject] = Demand(target);
    check.That(amount > 0, target, "the objective asks for nothing; a time limit is set with missionTimer");
    // The figure is not part of the key: building a tower to level 1 and the same tower to level 3
    // clash, while the same goal for two different towers does not.
    check.That(seen.insert({target.targetType, subject}).second, target,
               "one action could meet this objective together with an earlier one");
    CheckTargetSubject(check, mission, target);
    if (mission.missionTimer && target.targetType == TargetType::survive_time) {
      // The two times may not be equal: with a timer of 300 seconds, surviving 299 passes and
      // surviving 300 does not.
      check.That(target.secondsToSurvive < mission.missionTimerSeconds, target, "the mission's timer runs out first");
    }
  }
}

void CheckMission(ContentCheck& check, const MissionSetting& mission) {
  check.Text(mission.missionLocalizeCategory, mission.missionName_key);
  check.Text(mission.missionLocalizeCategory, mission.missionDescription_key);
  CheckTargets(check, mission);
  CheckWaves(check, mission.waveGeneratorSetting);
  if (mission.missionTimer) check.Positive(mission.missionTimerSeconds, "missionTimerSeconds");
  if (mission.missionMods) check.Given(mission.towersOpenMod, "towersOpenMod");
  for (const RewardSetting& reward : mission.missionReward) {
    check.Bundle(reward.resource);
    // Both halves must hold: the reward's type is resource, and its chance against an artifact is
    // at least 100.
    check.That(reward.rewardType == RewardSetting::RewardType::resource && reward.resourceVsArtifactChance >= 100,
               reward, "artifacts have no use in play");
  }
  if (mission.missionType != MissionType::company) {
    // Campaign missions count up from 0, so this keeps the two kinds of number apart.
    check.That(mission.missionSceneIndex >= kFirstSideMissionIndex, mission.missionSceneIndex,
               "quest missions are numbered from 1000");
    check.That(!mission.missionMods, mission.missionMods, "a quest mission carries no missionMods");
  }
}

void CheckQuestPacks(ContentCheck& check, const std::vector<DailyQuestPackSetting>& packs, MissionType type) {
  for (const DailyQuestPackSetting& pack : packs) {
    check.Given(pack.missions, "missions");
    // The first pack sets the length for the others. Reading it is possible because the loop body
    // runs only when there is a pack.
    check.That(pack.missions.size() == packs.front().missions.size(), pack.missions,
               "packs of one kind are equally long");
    check.Bundle(pack.reward);
    for (const MissionSetting* const& mission : pack.missions) {
      check.That(mission->missionType == type, mission,
                 fmt::format("{} has another missionType than its pack", mission->id));
    }
  }
}

void CheckCampaign(ContentCheck& check) {
  const Settings& settings = check.settings;
  // The place in the list and the number must agree, starting from 0; after the first that does
  // not, the rest are not compared.
  check.Consecutive(settings.missions, &MissionSetting::missionSceneIndex, 0, "missionSceneIndex");
  int position = 0;
  for (const ChapterSetting& chapter : settings.chapters) {
    // The counter moves on for each chapter, right or wrong, so after the loop it holds the number
    // of chapters.
    check.That(chapter.chapterIndex == position++, chapter, "chapters are listed in order, from 0");
    check.Text("MapObjects", chapter.chapterName_key);
  }
  // Without chapters there is no range to hold the missions against. With 3 chapters,
  // missionChapter may be 0 to 2.
  if (!settings.chapters.empty()) {
    for (const MissionSetting* mission : settings.missions)
      check.Within(mission->missionChapter, 0, position - 1, "missionChapter");
  }
  // Goes through the addresses of the two settings and not through copies, so that a fault can be
  // traced to its place. Either mission may be left out.
  for (const auto* mission : {&settings.startTutorialMission, &settings.testMission}) {
    check.That(!*mission || (*mission)->missionSceneIndex >= kFirstSideMissionIndex, *mission,
               "the tutorial and test missions are numbered from 1000");
  }
}

}  // namespace

void CheckMissions(ContentCheck& check) {
  const Settings& settings = check.settings;
  const auto missions = settings.catalog.All<MissionSetting>();
  for (const MissionSetting* mission : missions) CheckMission(check, *mission);
  // Covers campaign, quest, tutorial and test missions alike, as long as they are in the catalog.
  check.Unique(missions, &MissionSetting::missionSceneIndex, "missionSceneIndex");
  CheckCampaign(check);
  // Each kind is a separate call, so packs must be equally long only within their own kind.
  CheckQuestPacks(check, settings.dailyQuestPackSettings, MissionType::daily_quest);
  CheckQuestPacks(check, settings.weekQuestPackSettings, MissionType::week_quest);
  CheckQuestPacks(check, settings.monthQuestPackSettings, MissionType::month_quest);
}

}  // namespace wk
