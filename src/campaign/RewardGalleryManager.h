#pragma once

#include "campaign/RewardGalleryItem.h"

namespace wk {

class ScrollView;

// The track of levels that battle points unlock, and its bar in the main menu's header. It works while its window is
// hidden.
class RewardGalleryManager : public Component {
 public:
  static inline Handle<RewardGalleryManager> instance;

  Handle<Image> expMenuBar;
  Handle<Text> menuLevelText, menuExperienceText;

  Handle<Object> rewardParent;
  Template rewardPref, gameItemPref;
  Handle<RewardGalleryItem> premiumItem;  // the last level, shown apart
  Handle<Text> levelText, experienceText;
  Handle<Image> expPanelBar;
  Handle<Object> getAllRewardsButton;
  Handle<ScrollView> scrollRect;
  // The cards of all levels but the last, from the first opening on.
  std::vector<Handle<RewardGalleryItem>> itemList;

  // The highest level that the player's points reach, counted from 0; -1 below the first.
  static int CurLevel();
  static bool RewardWaits();

  void Init();
  void ShowRewardGallery();
  // Takes every level that waits, with or without the window.
  void GetRewards();
  // Grants a level's items without recording it.
  static void GetRewardFromCard(int index);

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

 private:
  RewardGalleryItem& Card(int level) const;
  void SetupCard(RewardGalleryItem& card, int level);
  void SetupRewardGallery();
  void SetupPremiumReward();
  static void SetCurLevel();
  void UpdateLevelBar();
  void UpdatePanelLevelBar();
  void SetupExperienceText();
  void UpdateRewardGallery();
  Routine ScrollToCurLevel();

  bool setuped_ = false;
};

}  // namespace wk
