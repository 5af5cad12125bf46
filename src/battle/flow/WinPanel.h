#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "state/config/Resource.h"

namespace wk {

class Image;
class RewardItem;
class Text;

// Opens a won battle's result, and reveals the items in the pool one after another.
class WinPanel : public Component {
 public:
  struct RewardItemData {
    ResourceType type = ResourceType::coin;
    int index = 0;  // of a volume
    int amount = 0;
  };

  std::vector<Handle<RewardItem>> artifactItem;
  Handle<Object> noRewardText, normalEmblem, tutorEmblem;

  void OnEnable() override;

 private:
  Routine ReturnToMenu();
  Routine RevealItems(std::vector<RewardItemData> items);
};

// One cell of the win panel.
class RewardItem : public Component {
 public:
  Handle<Text> countText;
  Handle<Image> icon, background;
  Handle<Object> toEnable;  // the cell's content, hidden until its turn

  void UpdateItem(const WinPanel::RewardItemData& data);
};

}  // namespace wk
