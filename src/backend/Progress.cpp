// The campaign, the tutorial, experience and achievements.

#include <algorithm>

#include "backend/Operations.h"
#include "online/protocol/Bounds.h"
#include "state/config/AchivementSetting.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"

namespace wk::backend {
namespace {

// Signed, so that one less than the count is -1 for empty content and not a huge number.
int MissionCount(const Visit& visit) { return static_cast<int>(visit.settings.missions.size()); }

std::map<int, int> GetCampaign(Visit& visit, const GetInfo_small&) { return visit.account.difficultiesCleared; }

// The level counts missions, where ClearDifficulty takes an index. With 30 missions the level may
// be 0 to 30, the last meaning that all are won, but an index ends at 29. The chapter may equal
// its count in the same way.
void SaveCampaign(Visit& visit, const CampanyProgress& request) {
  const int chapters = static_cast<int>(visit.settings.chapters.size());
  visit.account.campaignLevel = InRange("CurrentLevel", request.CurrentLevel, 0, MissionCount(visit));
  visit.account.chapter = InRange("CurrentChapter", request.CurrentChapter, 0, chapters);
}

// Missions are indexed from 0, difficulties numbered from 1. Sending the same request again stores
// the same value.
void ClearDifficulty(Visit& visit, const GetInfoP2_small& request) {
  const int mission = InRange("value1", request.value1, 0, MissionCount(visit) - 1);
  visit.account.difficultiesCleared[mission] = InRange("value2", request.value2, 1, kDifficultyCount);
  // The client posts its campaign level next, but the account holds as much at once.
  int& level = visit.account.campaignLevel;
  // The larger one wins, so clearing an old mission again cannot lower the level: level 5 with a
  // run of 3 stays 5, and a run of 6 makes it 6.
  level = std::max(level, MissionsWonInARow(visit.account.difficultiesCleared, visit.settings));
}

std::map<int, int> GetTutorial(Visit& visit, const GetInfo_small&) { return visit.account.tutorialPacks; }

// The only value accepted is 1, so a pack is either in the map as finished or absent.
void FinishTutorialPack(Visit& visit, const GetInfoP2_small& request) {
  const int pack = InRange("value1", request.value1, 0, kTutorialPackCount - 1);
  visit.account.tutorialPacks[pack] = InRange("value2", request.value2, 1, 1);
}

CurrentExperience GetExperience(Visit& visit, const GetInfo_small&) {
  return {visit.id, visit.account.companyPoints, visit.account.warPoints, visit.account.galleryPoints};
}

// These are new totals, not additions, so a repeated request does no harm. The order of the three
// values must match GetExperience.
void SetExperience(Visit& visit, const GetInfoP3_small& request) {
  visit.account.companyPoints = InRange("value1", request.value1, 0);
  visit.account.warPoints = InRange("value2", request.value2, 0);
  visit.account.galleryPoints = InRange("value3", request.value3, 0);
}

// A count of levels taken, so it may equal the number of rewards: 0 means none and the full count
// means all.
void SetGalleryRewardsTaken(Visit& visit, const GetInfoP1_small& request) {
  const int levels = static_cast<int>(visit.settings.rewardDatas.size());
  visit.account.galleryRewardsTaken = InRange("value", request.value, 0, levels);
}

// The list holds pointers, so the iterator is dereferenced twice. The reference leads into the
// settings and not into the account. The message names value1, so callers should pass that field.
const AchivementSetting& KnownAchievement(const Visit& visit, int index) {
  const auto& all = visit.settings.achivementSetting;
  const auto found = std::ranges::find(all, index, &AchivementSetting::index);
  if (found == all.end()) throw Refusal(kBadRequest, "value1 names no achievement");
  return **found;
}

// Makes the record at its first use and returns the existing one after that. Callers change the
// account through the reference. They look the achievement up first, so an unknown index leaves no
// record behind.
AchivementData& RecordOf(Visit& visit, const AchivementSetting& achievement) {
  return visit.account.achievements.try_emplace(achievement.index, achievement.index).first->second;
}

// Adds to the stored count, unlike SetExperience, which replaces its totals. The sum stops at the
// largest value instead of overflowing.
void AddAchievementCount(Visit& visit, const GetInfoP2_small& request) {
  AddSaturating(RecordOf(visit, KnownAchievement(visit, request.value1)).count, InRange("value2", request.value2, 0));
}

// Adds the tiers newly taken and caps the result at those that exist. With 5 tiers and 4 taken,
// adding 3 makes 7, which is cut to 5.
void AddAchievementLevels(Visit& visit, const GetInfoP2_small& request) {
  const AchivementSetting& achievement = KnownAchievement(visit, request.value1);
  const int tiers = static_cast<int>(achievement.levelDatas.size());
  int& taken = RecordOf(visit, achievement).curLevel;
  AddSaturating(taken, InRange("value2", request.value2, 0, tiers));
  taken = std::min(tiers, taken);
}

}  // namespace

// What an operation returns decides its kind: those that return a value are reads and answer with
// it as JSON, and the void ones are changes that answer "{}".
void AddProgressOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.getCampanyProgresLink, GetCampaign);
  operations.Add(paths.saveCampanyProgresLink, SaveCampaign);
  operations.Add(paths.addCampanyProgresLink, ClearDifficulty);
  operations.Add(paths.getTutorialProgresLink, GetTutorial);
  operations.Add(paths.addTutorialProgresLink, FinishTutorialPack);
  operations.Add(paths.getExperienceLink, GetExperience);
  operations.Add(paths.setExperienceLink, SetExperience);
  operations.Add(paths.setGalleryRewardLevelLink, SetGalleryRewardsTaken);
  operations.Add(paths.addAchivementValueLink, AddAchievementCount);
  operations.Add(paths.addAchivementLevelLink, AddAchievementLevels);
}

}  // namespace wk::backend
