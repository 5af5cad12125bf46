#pragma once

#include "campaign/GiveRewardManager.h"
#include "engine/render/Sprite.h"

namespace wk {

class CanvasGroup;

// A reward on a card, which is ticked off once it has been taken.
class RewardGalleryGameItem : public GiveRewardItem {
 public:
  Handle<Object> check;
  Handle<CanvasGroup> group;
};

// One card of the daily reward or of the gallery.
class RewardGalleryItem : public Component {
 public:
  Handle<Object> itemParent;
  Handle<Object> particles;
  Handle<Image> back;
  Sprite selected, deselected;
  Handle<Text> level;
  Handle<Text> priceText;  // the gallery's: the points that the level needs
  Handle<Object> lock;     // likewise
  float takenAlpha = 0.3f;
  std::vector<Handle<RewardGalleryGameItem>> itemList;

  void ShowRewards(const std::vector<RewardData>& rewards, const Template& cellPref);
  void ShowState(bool isSelected, bool waits, bool taken);
  void ShowTaken(bool taken);
  // A tap on any of the gallery's cards takes all that waits.
  void GetReward();
};

}  // namespace wk
