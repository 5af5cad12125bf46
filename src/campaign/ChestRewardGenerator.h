#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "state/config/Resource.h"

namespace wk {

class Text;
struct ChestRewardSetting;
struct CompanyLeagueData;
struct ScienceSetting;

// Fills chests with loot.
class ChestRewardGenerator : public Component {
 public:
  // Positions in Settings::chestSetting.
  static constexpr int kOrdinaryChest = 0;
  static constexpr int kPremiumChest = 1;

  static inline Handle<ChestRewardGenerator> instance;

  // Rolls the chest and hands it to the reward panel.
  void GetChestReward(const ChestRewardSetting& setting);

  // One bundle a slot; nothing is granted.
  static std::vector<Resource> Roll(const ChestRewardSetting& setting);
  static int SlotCount(const ChestRewardSetting& setting);
  // Any material's position in kMaterials.
  static int RandomResourceIndex();
  // The player's league, or the chest's own where that is higher.
  static const CompanyLeagueData& League(const ChestRewardSetting& setting);

  void Awake() override { instance = this; }
};

// Tells a chest's size and odds, each time that it is shown.
class ChestDescriptionPopup : public Component {
 public:
  const ChestRewardSetting* setting = nullptr;
  Handle<Text> titleText;
  // The league's line, then one for each of `sciences`.
  std::vector<Handle<Text>> activeBonusesTexts;
  Handle<Text> rewardNumberText, itemDropChanceText;
  std::vector<Handle<Text>> rarityChancesTexts;
  std::vector<const ScienceSetting*> sciences;

  void OnEnable() override;
};

}  // namespace wk
