#pragma once

#include "state/config/LookSettings.h"

namespace wk {

struct DifficultyData {
  float enemyHealthMultiplier = 1;
  float rewardMultiplier = 1;
};

struct ChapterSetting {
  int chapterIndex = 0;
  std::string chapterName_key;  // "MapObjects"
  bool isOpen = true;
};

// The missions of one day, week or month, to be won in order.
struct DailyQuestPackSetting {
  std::vector<const MissionSetting*> missions;
  Resource reward;
};

struct ChestRewardSetting {
  std::string chestTitle_key;  // "Modals"
  int slotAmount = 1;
  int minLeague = 0;  // the chest counts with at least this league
};

struct SeasonData {
  std::string seasonName;
  float seasonMultiplier = 1;  // on campaign points
};

// A title that the profile shows.
struct LeagueData {
  std::string leagueName_key;  // "Titles"
  std::string description_key;
  SpriteName icon;
};
using BuildLeagueData = LeagueData;
using ScienceLeagueData = LeagueData;

// A title that is earned with points.
struct WarLeagueData : LeagueData {
  float pointsToGet = 0;
  float experienceMultiplier = 1;
};

struct CompanyLeagueData : WarLeagueData {
  float waveRewardChanceBonus = 0;
  std::vector<float> rewardItemQualityProbability;  // a weight for each volume quality
};

struct RewardGallery_ItemData {
  GameItemData::GameItemType gameItemType = GameItemData::GameItemType::coin;
  int volumeIndex = 0;
  int count = 1;
};

// One level of the reward gallery.
struct RewardGallery_RewardData {
  int experienceTrashold = 0;
  std::vector<RewardGallery_ItemData> itemDatas;
};

}  // namespace wk
