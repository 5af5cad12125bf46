#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "state/config/Resource.h"

namespace wk {

class Image;
class Text;

// One cell's worth of a reward.
struct RewardData {
  ResourceType type = ResourceType::gold;
  int volumeIndex = 0;  // of a science book
  int count = 0;

  bool operator==(const RewardData&) const = default;
};

// What a bundle holds that can be shown: its items, then its materials.
std::vector<RewardData> RewardCells(const Resource& bundle);

// A reward's picture and amount.
class GiveRewardItem : public Component {
 public:
  Handle<Image> icon, back;
  Handle<Text> countText;
  Handle<Text> nameText;  // optional

  void Show(const RewardData& reward);
};

// The panel through which every reward of the main menu reaches the player.
class GiveRewardManager : public Component {
 public:
  struct ChestLook {
    Sprite shut, open;
  };

  static inline Handle<GiveRewardManager> instance;

  Handle<Object> rewardPanel;
  // The prizes leap out of a chest.
  Handle<Image> shutChestImage, openChestImage;
  ChestLook ordinaryChest, premiumChest;
  Handle<Object> itemParent;
  // Carries a GiveRewardItem. Its first child is what can be seen, and starts hidden.
  Template itemPref;
  Resource testReward{.gold = 500, .coins = 10, .energyPotion = 1, .talantMedal = 2, .drawing = 2};
  std::vector<Handle<GiveRewardItem>> itemList;
  std::vector<RewardData> rewardDataList;

  // The balance grows at once. The panel stays open until the player closes it, which raises OnRewardReceived.
  void GiveReward(const std::vector<Resource>& bundles, bool fromPremiumChest = false);
  void GetRewardAndClose();
  void CheckGiveDailyRewardAfterTutorial();
  void GiveTestReward() { GiveReward({testReward}); }

  void Awake() override { instance = this; }

 private:
  Routine Reveal();

  RoutineHandle reveal_;
};

}  // namespace wk
