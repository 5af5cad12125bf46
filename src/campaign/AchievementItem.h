#pragma once

#include <array>

#include "campaign/RewardGalleryItem.h"
#include "engine/core/Math.h"

namespace wk {

struct AchivementSetting;

// One row of the achievements.
class AchievementItem : public Component {
 public:
  // Nothing to claim; a tier waits; every tier has been claimed.
  enum class State { uncompleted, completed, finished };

  const AchivementSetting* setting = nullptr;
  State state = State::uncompleted;
  Handle<Image> background, icon, progressBar;
  // Both by state.
  std::array<Sprite, 3> backgrounds;
  std::array<Color, 3> textColors;
  Handle<Object> getRewardButton;
  Handle<Text> nameText, descriptionText, amountText;
  Handle<RewardGalleryGameItem> reward;

  void SetupItem();
  void GetReward();
};

}  // namespace wk
