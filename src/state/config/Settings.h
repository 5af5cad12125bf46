#pragma once

#include "state/config/Catalog.h"
#include "state/config/EnemySetting.h"
#include "state/config/NewAccount.h"
#include "state/config/ProgressRecords.h"
#include "state/config/ShopSetting.h"

namespace wk {

// The whole authored configuration, read once from content/ (docs/content.md) and never changed in play.
struct Settings : LookSettings {
  // Battle.
  Resource startMissionResources;
  Resource testerStartMissionResources;
  int maxMana = 0;
  std::array<DifficultyData, kDifficultyCount> difficultyDatas;
  float oppositeElementMult = 1;
  float sameElementMult = 1;
  std::array<MobAbilityClass, 3> rankAbilities;  // by rank - 1

  // Campaign and quests.
  std::vector<ChapterSetting> chapters;
  const MissionSetting* startTutorialMission = nullptr;
  const MissionSetting* testMission = nullptr;
  std::vector<DailyQuestPackSetting> dailyQuestPackSettings;
  std::vector<DailyQuestPackSetting> weekQuestPackSettings;
  std::vector<DailyQuestPackSetting> monthQuestPackSettings;

  // Progress.
  NewAccount newAccount;
  std::vector<SeasonData> seasonDatas;
  std::vector<CompanyLeagueData> companyLeagueDatas;
  std::vector<WarLeagueData> warLeagueDatas;
  std::vector<BuildLeagueData> buildLeagueDatas;
  std::vector<ScienceLeagueData> scienceLeagueDatas;

  // Rewards and trade.
  Resource startGameResources;
  Resource testerStartGameResources;
  std::vector<ChestRewardSetting> chestSetting;  // the ordinary chest, then the premium one
  std::vector<Resource> possibleRewardList;      // the pool of daily rewards
  std::vector<RewardGallery_RewardData> rewardDatas;
  ShopSetting shop;

  // The castle: buildings in the order they are listed, and the research behind rules that have no record of their own.
  std::vector<const BuildScienceSetting*> buildScienceSettings;
  std::vector<const ScienceSetting*> scienceStartResources;
  std::vector<const ScienceSetting*> scienceCource;
  std::vector<const ScienceSetting*> talantMedalChanceSciences;
  std::vector<const ScienceSetting*> drawingChanceSciences;
  std::vector<const ScienceSetting*> manapulSciences;

  // Every record by its id: `catalog.At<TowerSetting>("archer")`. The lists below are drawn from it by the loader.
  Catalog catalog;
  std::vector<const MissionSetting*> missions;         // the campaign, by missionSceneIndex
  std::vector<const TowerSetting*> towerSettings;      // those that can be built, by towerIndex
  std::vector<const EnemySetting*> enemySettings;      // by element, rank and tier
  std::vector<const ScienceSetting*> scienceSettings;  // the academy's, by itemIndex
  std::vector<const VolumeSetting*> volumeSettings;    // volume n is at n - 1
  std::map<int, const SpellSetting*> spellSettingsDict;
  std::vector<const AchivementSetting*> achivementSetting;  // by index

  // By itemIndex; null when there is none. Science() finds those of volumes too.
  const BuildScienceSetting* Building(int itemIndex) const;
  const ScienceSetting* Science(int itemIndex) const;
  const VolumeSetting* Volume(int itemIndex) const;
};

}  // namespace wk
