/*
 * Turns the player's points into levels, hands out the rewards of the levels reached and draws the
 * bars and cards. Two numbers in DataManager drive it all: the points, from which CurLevel is
 * worked out afresh at each call, and the count of levels already taken. The bars work from Init
 * on, but the cards are created at the first opening of the window, and until then
 * UpdateRewardGallery leaves them out.
 */
#include "campaign/RewardGalleryManager.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

const std::vector<RewardGallery_RewardData>& Levels() { return DataManager::setting->rewardDatas; }
int LastLevel() { return static_cast<int>(Levels().size()) - 1; }
// Level -1 starts at 0 points, and a level past the end gets the last threshold, so callers may
// ask for the level after the current one.
int Threshold(int level) { return level < 0 ? 0 : Levels().at(std::min(level, LastLevel())).experienceTrashold; }

std::vector<RewardData> RewardsOf(int level) {
  std::vector<RewardData> rewards;
  for (const RewardGallery_ItemData& item : Levels().at(level).itemDatas) {
    rewards.push_back({ToResourceType(item.gameItemType), item.volumeIndex, item.count});
  }
  return rewards;
}

Resource BundleOf(int firstLevel, int lastLevel) {
  Resource bundle;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    for (const RewardData& reward : RewardsOf(level)) bundle.Add(reward.type, reward.count, reward.volumeIndex);
  }
  return bundle;
}

// Past the last threshold there is no next one to count towards.
bool Complete() { return RewardGalleryManager::CurLevel() == LastLevel(); }

// The part of the way to the next level; all of it at the top.
float Progress() {
  const int level = RewardGalleryManager::CurLevel();
  // At the top both thresholds below would be the same, and the division would be by zero.
  if (Complete()) return 1;
  const float gained = DataManager::instance->rewardGalleryPoints - Threshold(level);
  // With thresholds 10 and 30, 15 points are level 0 and give 5 / 20 = 0.25. The float in `gained`
  // keeps this from being a whole-number division.
  return Clamp01(gained / (Threshold(level + 1) - Threshold(level)));
}

std::string LevelText() { return std::to_string(RewardGalleryManager::CurLevel() + 1); }

std::string PointsText() {
  // These are total points, not those gained within the level: in the same case the text is 15/30
  // while the bar stands at a quarter.
  return fmt::format("{}/{}", DataManager::instance->rewardGalleryPoints,
                     Threshold(RewardGalleryManager::CurLevel() + 1));
}

}  // namespace

int RewardGalleryManager::CurLevel() {
  // Finds the first threshold above the points, so the thresholds must be in ascending order. With
  // 10, 30 and 60, 30 points stop at index 2 and give level 1, while 5 points stop at index 0 and
  // give -1.
  const auto unreached = std::ranges::upper_bound(Levels(), DataManager::instance->rewardGalleryPoints, {},
                                                  &RewardGallery_RewardData::experienceTrashold);
  return static_cast<int>(unreached - Levels().begin()) - 1;
}

// The count of taken levels is also the index of the first one not taken. With one taken, level 1
// waits as soon as it is reached; below the first threshold 0 <= -1 fails and nothing waits.
bool RewardGalleryManager::RewardWaits() { return DataManager::instance->rewardGalleryReceived <= CurLevel(); }

void RewardGalleryManager::OnEnable() { Listen(EventManager::OnLoggedIn, &RewardGalleryManager::Init); }

void RewardGalleryManager::Start() {
  // Covers a login that came before OnEnable began to listen.
  if (LoginManager::instance->loggedIn) Init();
}

void RewardGalleryManager::Init() {
  SetCurLevel();
  UpdateLevelBar();
  UpdateRewardGallery();
  if (RewardWaits()) TutorialManager::instance->ShowTutorialPack(TutorialPackType::reward_gallery);
}

void RewardGalleryManager::ShowRewardGallery() {
  MenuManager::instance->OpenNormalPanel("StoryManager");
  // True only at the first opening, so the cards are not created twice.
  if (!std::exchange(setuped_, true)) {
    SetupRewardGallery();
    SetupPremiumReward();
  }
  UpdateRewardGallery();
  StartRoutine(ScrollToCurLevel());
  AlertIconManager::instance->RemoveRewardGalleryAlert();
}

void RewardGalleryManager::GetRewards() {
  if (!RewardWaits()) return;
  int& received = DataManager::instance->rewardGalleryReceived;
  // The bundle must be built before `received` moves on. With 1 taken and level 3 reached, it
  // holds levels 1 to 3, and `received` becomes 4.
  const Resource bundle = BundleOf(received, CurLevel());
  received = CurLevel() + 1;
  LoginManager& login = *LoginManager::instance;
  // Sends the new count, so it has to follow the assignment.
  login.SendWebRequest(login.setGalleryRewardLevelLink, GetInfoP1_small{login.PlayerId(), received});
  GiveRewardManager::instance->GiveReward({bundle});
  UpdateRewardGallery();
}

void RewardGalleryManager::GetRewardFromCard(int index) {
  GiveRewardManager::instance->GiveReward({BundleOf(index, index)});
}

RewardGalleryItem& RewardGalleryManager::Card(int level) const {
  return level == LastLevel() ? *premiumItem : *itemList.at(level);
}

void RewardGalleryManager::SetupCard(RewardGalleryItem& card, int level) {
  card.level->text = std::to_string(level + 1);
  card.priceText->text = std::to_string(Threshold(level));
  card.ShowRewards(RewardsOf(level), gameItemPref);
}

void RewardGalleryManager::SetupRewardGallery() {
  for (int level = 0; level < LastLevel(); ++level) {
    SetupCard(*itemList.emplace_back(rewardPref.Instantiate<RewardGalleryItem>(*rewardParent)), level);
  }
}

void RewardGalleryManager::SetupPremiumReward() { SetupCard(*premiumItem, LastLevel()); }

void RewardGalleryManager::SetCurLevel() { DataManager::instance->rewardGalleryLevel = CurLevel(); }

void RewardGalleryManager::UpdateLevelBar() {
  expMenuBar->fillAmount = Progress();
  menuLevelText->text = LevelText();
  menuExperienceText->text = Complete() ? Localize("SeasonPanel", "complete_short") : PointsText();
}

void RewardGalleryManager::UpdatePanelLevelBar() {
  expPanelBar->fillAmount = Progress();
  levelText->text = LevelText();
}

void RewardGalleryManager::SetupExperienceText() {
  const std::string experience = Localize("SeasonPanel", "6") + ": ";
  experienceText->text = Complete() ? fmt::format("{}{} · {}", experience, DataManager::instance->rewardGalleryPoints,
                                                  Localize("SeasonPanel", "complete"))
                                    : experience + PointsText();
}

void RewardGalleryManager::UpdateRewardGallery() {
  UpdatePanelLevelBar();
  SetupExperienceText();
  getAllRewardsButton->SetActive(RewardWaits());

  const int current = CurLevel();
  for (int level = 0; setuped_ && level <= LastLevel(); ++level) {
    const bool reached = level <= current;
    // A level counted as taken but no longer reached is shown locked, not ticked.
    const bool taken = reached && level < DataManager::instance->rewardGalleryReceived;
    const bool waits = reached && !taken;
    // The last card stays highlighted once reached, the others only while their reward waits.
    Card(level).ShowState(level == LastLevel() ? reached : waits, waits, taken);
    Card(level).lock->SetActive(!reached);
  }
}

Routine RewardGalleryManager::ScrollToCurLevel() {
  // Another window may have to close first, and the track has no size until it is shown.
  while (!scrollRect->Live()) co_await NextFrame();
  co_await NextFrame();
  // The last level's card is apart from the track, so the top level scrolls to the one before it,
  // and -1 to the first. The range needs at least two levels.
  const int level = std::clamp(CurLevel(), 0, LastLevel() - 1);
  scrollRect->Show(Box::Of(Card(level).Owner()));
}

}  // namespace wk
