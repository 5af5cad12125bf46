/*
 * Works out tiers from a running count and pays out those not yet claimed. A record holds `count`,
 * which is never reset between tiers, and `curLevel`, the number of tiers claimed; the tiers
 * reached are computed from the count whenever they are needed. A reward waits while the second
 * number is behind the third.
 */
#include "campaign/Achievements.h"

#include <span>

#include "campaign/GiveRewardManager.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

Resource ResourceFromLevelData(std::span<const AchivementSetting::AchivementLevelData> tiers) {
  Resource bundle;
  for (const auto& tier : tiers) {
    bundle.Add(tier.rewardType, tier.rewardAmount, tier.volumeSetting ? tier.volumeSetting->itemIndex : 0);
  }
  return bundle;
}

}  // namespace

AchivementData& AchivementRecord(const AchivementSetting& setting) {
  // Makes the record at the first request and leaves an existing one as it is, so callers can
  // write through the reference without checking.
  return DataManager::instance->achivementDatas.try_emplace(setting.index, setting.index).first->second;
}

int AchivementTarget(const AchivementSetting& setting, int tier) {
  int sum = 0;
  for (int index = 0; index <= tier; ++index) sum += setting.levelDatas.at(index).levelTarget;
  return sum;
}

int AchivementCurLevel(const AchivementSetting& setting) {
  const int count = AchivementRecord(setting).count;
  // With tiers of 10, 20 and 30 the sums are 10, 30 and 60, so a count of 35 has reached 2.
  int reached = 0;
  while (reached < std::ssize(setting.levelDatas) && count >= AchivementTarget(setting, reached)) ++reached;
  return reached;
}

bool AchivementRewardWaits(const AchivementSetting& setting) {
  return AchivementRecord(setting).curLevel < AchivementCurLevel(setting);
}

bool ClaimAchivement(const AchivementSetting& setting) {
  if (!AchivementRewardWaits(setting)) return false;
  const int reached = AchivementCurLevel(setting);
  // The tiers are marked as claimed before the reward is given and the event raised, so whatever
  // reads the record from there on finds nothing waiting.
  const int claimed = std::exchange(AchivementRecord(setting).curLevel, reached);
  // From 1 claimed to 3 reached, this covers the tiers of index 1 and 2, whose rewards go out as
  // one bundle.
  const std::span tiers = std::span(setting.levelDatas).subspan(claimed, reached - claimed);
  GiveRewardManager::instance->GiveReward({ResourceFromLevelData(tiers)});
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.addAchivementLevelLink,
                       GetInfoP2_small{login.PlayerId(), setting.index, reached - claimed});
  EventManager::OnGetAchivementReward.Raise();
  return true;
}

}  // namespace wk
