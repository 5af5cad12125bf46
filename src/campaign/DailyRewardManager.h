#pragma once

#include "campaign/RewardGalleryItem.h"

namespace wk {

// The window of the six daily cards: five bundles, then the premium chest. The backend keeps the day and whether its
// card was taken; the device keeps which bundles the series holds.
class DailyRewardManager : public Component {
 public:
  static constexpr int kBundleDays = 5;
  static constexpr const char* saveKey = "rewardSeria";

  static inline Handle<DailyRewardManager> instance;

  // The last is the chest's, whose one cell shows the chest.
  std::vector<Handle<RewardGalleryItem>> dayCardList;
  Template rewardItemPref;
  Handle<Object> getRewardPanel;
  Handle<Text> timerText;
  Sprite openFullChest, openEmptyChest, closedChest;

  // Takes today's card, with or without the window. False when it has been taken already.
  static bool Claim();
  static void GenerateNewRewardSeria();
  // Draws a new one when the stored series is missing or no longer fits the pool.
  static std::vector<Resource> GetRewardSeria();
  static void ClearSeria();

  void GiveDailyReward();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreatePanel();
  void UpdatePanel();
  void UpdateTimerText();
};

class DailyRewardButton : public Component {
 public:
  void OpenDailyReward();
};

}  // namespace wk
