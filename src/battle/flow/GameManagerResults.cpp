// The end of a battle: the three result sequences, and what a win grants and records.

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/GameSceneLinks.h"
#include "battle/flow/UIManager.h"
#include "campaign/AchivementCollector.h"
#include "campaign/ExperienceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/AudioManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/config/Schema.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

using MissionType = MissionSetting::MissionType;

// Adding one to the upper end lets range.second itself be drawn: {2, 4} gives 2, 3 or 4.
int DrawWithin(IntRange range) { return Random::Range(range.first, range.second + 1); }

// Draws by weight: the roll is lowered by one weight after another, and the material that brings
// it to zero or below wins. With weights 30, 50 and 20, a roll of 60 drops to 30, then to -20, and
// picks the second.
ResourceType DrawMaterial(const ResourcesChance& weights) {
  int total = 0;
  for (const ResourceType material : kMaterials) total += weights[material];
  int roll = DrawWithin({0, total});
  for (const ResourceType material : kMaterials) {
    roll -= weights[material];
    // A material of weight 0 must be passed over explicitly: on a roll of 0, subtracting its
    // weight leaves 0, which would otherwise count as a hit.
    if (weights[material] > 0 && roll <= 0) return material;
  }
  // Reached when no material has a positive weight. With weights that are not negative, the roll
  // never exceeds their total, so it is used up by the last positive one.
  return ResourceType::gold;
}

// Artifacts have no use in play, so a reward of them is empty.
Resource DrawnReward(const RewardSetting& reward, float multiplier) {
  // With a chance of 70, rolls from 0 to 69 go on to a resource and higher ones give nothing.
  if (Random::Range(0, 100) >= reward.resourceVsArtifactChance) return {};
  const ResourceType material = DrawMaterial(reward.resourcesChance);
  // The multiplier scales the drawn amount, not the range: a draw of 3 at a multiplier of 1.5
  // passes 4.5 to Add.
  return Resource().Add(material, DrawWithin(reward.resourceRandomCount[material]) * multiplier);
}

// Rewards of another type than resource come back empty. Negative amounts in the settings are
// raised to 0, so a reward cannot take anything away.
Resource FixedReward(const RewardSetting& reward, float multiplier) {
  Resource grant;
  if (reward.rewardType != RewardSetting::RewardType::resource) return grant;
  for (const ResourceType material : kMaterials)
    grant[material] = std::max(reward.resource[material], 0.f) * multiplier;
  // Drawings and medals are whole counts and are granted without the difficulty multiplier.
  grant.drawing = std::max(reward.resource.drawing, 0);
  grant.talantMedal = std::max(reward.resource.talantMedal, 0);
  return grant;
}

void AddCampaignProgress(int index) {
  DataManager& data = *DataManager::instance;
  LoginManager& login = *LoginManager::instance;
  // The maximum keeps a replay of an earlier mission from lowering the record. The chapter is
  // derived from that record, not from the mission just won, and is held between 0 and
  // kLastChapter.
  data.maxCompletedLevel = std::max(data.maxCompletedLevel, index);
  data.maxChapter = std::clamp(data.maxCompletedLevel / kMissionsPerChapter, 0, kLastChapter);
  // Progress moves on only when the difficulty just won is the next one due: at progress 1, a win
  // on 1 makes it 2, while another win on 0 changes nothing. The reference writes straight into
  // the stored counter, so the request carries the raised value.
  if (int& progress = DifficultyProgress(index); data.curDifficulty == progress) {
    ++progress;
    login.SendWebRequest(login.addCampanyProgresLink, GetInfoP2_small{login.PlayerId(), index, progress});
  }
  // Sent after every recorded campaign win, repeats included. The level is sent one higher than
  // the stored zero-based index, so index 4 goes out as 5.
  login.SendWebRequest(login.saveCampanyProgresLink,
                       CampanyProgress{login.PlayerId(), data.maxCompletedLevel + 1, data.maxChapter});
}

void AddQuestProgress(MissionType type) {
  LoginManager& login = *LoginManager::instance;
  // Unlike campaign progress, this counter rises on each call, whatever difficulty was played.
  ++QuestProgress(type).maxCompletedQuest;
  // A type that is neither daily nor weekly uses the monthly link, so campaign missions must not
  // be passed here; AddWinMissionProgress sorts them out first.
  const std::string& link = type == MissionType::daily_quest  ? login.addDailyQuestProgresLink
                            : type == MissionType::week_quest ? login.addWeekQuestProgresLink
                                                              : login.addMonthQuestProgresLink;
  login.SendWebRequest(link, GetInfo_big{login.PlayerId()});
  SingletoneCanvasManager::instance->bookPanelToOpenInMainMenu = "Quests";
}

}  // namespace

Routine GameManager::Win() {
  Log::Info("Win!");
  AnalyticsManager::instance->SendEvent("Win_mission", "winned_mission_name", SceneLoader::curSceneName());
  // This wait and the one in PlayEnding count real seconds, so the battle's speed does not stretch
  // or shorten them. Together they hold the reward back for about two seconds.
  co_await RealSeconds(1);
  co_await PlayEnding();
  // Must come before AddWinMissionProgress. It recognises a first win by the played difficulty
  // being equal to the progress, and that step raises the progress, so in the reverse order the
  // first win would look like a repeat.
  GiveMissionReward();
  // The balance has been posted by now: a fault in one of the steps left is logged, and the others still happen, or a
  // replay would pay the first win's reward again and the player would never see the result.
  Guarded(Owner(), [this] { AddWinMissionProgress(); });
  Guarded(Owner(), [this] {
    FadeMusicTo(0, true);
    AudioManager::instance->PlayEffectSound(AudioManager::win);
  });
  UIManager::instance->ShowWin(true);
}

Routine GameManager::Lose() {
  Log::Info("Lose");
  AnalyticsManager::instance->SendEvent("Lose_mission", "losed_mission_name", SceneLoader::curSceneName());
  co_await RealSeconds(1);
  co_await PlayEnding();
  // What the battle gathered is dropped without reaching the balance. This happens before the
  // panel opens, so from then on the pool reads as empty.
  DataManager::instance->resourcesForMission = {};
  UIManager::instance->ShowLose(true);
  FadeMusicTo(0, true);
  AudioManager::instance->PlayEffectSound(AudioManager::lose);
  // A lost battle still earns experience for its points; the false flag sets it apart from a win,
  // which passes true.
  ExperienceManager::instance->AddExperience(curMissionPoints, false);
}

Routine GameManager::End() {
  Log::Info("End");
  AnalyticsManager::instance->SendEvent("End_mission", "ended_mission_name", SceneLoader::curSceneName());
  // There is no extra second before the ending here, unlike in Win and Lose. The rest follows the
  // losing path: the pool is dropped and the points still give experience.
  co_await PlayEnding();
  DataManager::instance->resourcesForMission = {};
  UIManager::instance->ShowEnd(true);
  FadeMusicTo(0, true);
  AudioManager::instance->PlayEffectSound(AudioManager::end);
  ExperienceManager::instance->AddExperience(curMissionPoints, false);
}

// Waits a fixed second, not for the animation itself. At the default smoothTime of 0.8 the zoom
// needs 1 / 0.8 = 1.25 seconds, so a result panel can open while it is still finishing.
Routine GameManager::PlayEnding() {
  GameSceneLinks::instance->PlayEndMissionAnim();
  co_await RealSeconds(1);
}

bool GameManager::PaysSpoils(const MissionSetting& mission) {
  return !mission.missionMods && mission.missionType == MissionType::company;
}

void GameManager::GiveMissionReward() {
  const MissionSetting& mission = CurrentMission();
  // Leaving here skips the achievement and experience steps below as well as the resources.
  if (!PaysSpoils(mission)) return;
  DataManager& data = *DataManager::instance;
  // Equality marks the first win on this difficulty. At progress 2, a win on difficulty 1 is a
  // repeat and earns just what the battle gathered.
  if (data.curDifficulty == DifficultyProgress(mission.missionSceneIndex)) {
    // The mission's configured rewards belong to the first win on difficulty 0; first wins on
    // higher difficulties add coins only.
    if (data.curDifficulty == 0) {
      for (const RewardSetting& reward : mission.missionReward) GiveMissionConfigReward(reward);
    }
    // Kept in the field as well as granted, so it stays at 0 after a repeated win. The list needs
    // an entry for the difficulty played, or at() throws.
    diffCoinReward = mission.diffCoinReward.at(data.curDifficulty);
    ResourceManager::instance->AddMissionResources({.coins = diffCoinReward}, false);
  }
  // The grants above go into the mission pool first, so this one call pays them out together with
  // the battle's own spoils. It must stay below them.
  ResourceManager::instance->AddResources(data.resourcesForMission);
  // The balance has already been changed, so a fault in achievements or experience is contained:
  // neither can stop the other or the rest of Win.
  Guarded(Owner(), [&] { AchivementCollector::instance->AddMineResource(data.resourcesForMission); });
  Guarded(Owner(), [this] { ExperienceManager::instance->AddExperience(curMissionPoints, true); });
}

void GameManager::GiveMissionConfigReward(const RewardSetting& rewardSetting) {
  // The caller comes here only on difficulty 0, so the multiplier in effect is that of the first
  // difficulty entry.
  const float multiplier =
      DataManager::setting->difficultyDatas.at(DataManager::instance->curDifficulty).rewardMultiplier;
  const bool drawn = rewardSetting.rewardSetupType == RewardSetting::RewardSetupType::auto_;
  const Resource grant = drawn ? DrawnReward(rewardSetting, multiplier) : FixedReward(rewardSetting, multiplier);
  Log::Info("Mission reward, {}:", drawn ? "auto" : "manual");
  // Walks the resource types by number, which relies on them running without gaps from 0 to
  // drawing. This affects the log alone; the grant is passed on whole.
  for (int number = 0; number <= static_cast<int>(ResourceType::drawing); ++number) {
    const auto type = static_cast<ResourceType>(number);
    if (grant.Amount(type) > 0) Log::Info("  {} x{}", EnumName(type), FloatText(grant.Amount(type)));
  }
  ResourceManager::instance->AddMissionResources(grant, false);
}

void GameManager::AddWinMissionProgress() {
  const MissionSetting& mission = CurrentMission();
  // A mission with modifiers leaves no record, just as it pays nothing. Quests do get past this
  // point, although GiveMissionReward gives them nothing.
  if (mission.missionMods) return;
  if (mission.missionType == MissionType::company) {
    AddCampaignProgress(mission.missionSceneIndex);
  } else {
    AddQuestProgress(mission.missionType);
  }
}

}  // namespace wk
