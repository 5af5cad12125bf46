/*
 * Builds a gallery card's reward cells and shows whether they are selected, waiting or taken.
 * ShowRewards must come before ShowState or ShowTaken, which dim and tick only the cells that
 * exist by then.
 */
#include "campaign/RewardGalleryItem.h"

#include "campaign/RewardGalleryManager.h"
#include "engine/ui/Image.h"

namespace wk {

void RewardGalleryItem::ShowRewards(const std::vector<RewardData>& rewards, const Template& cellPref) {
  itemParent->DestroyChildren();
  // These handles belong to the cells just destroyed, and ShowTaken would go through them.
  itemList.clear();
  for (const RewardData& reward : rewards) {
    itemList.push_back(cellPref.Instantiate<RewardGalleryGameItem>(*itemParent));
    itemList.back()->Show(reward);
  }
}

void RewardGalleryItem::ShowState(bool isSelected, bool waits, bool taken) {
  back->sprite = isSelected ? selected : deselected;
  particles->SetActive(waits);
  ShowTaken(taken);
}

void RewardGalleryItem::ShowTaken(bool taken) {
  for (const Handle<RewardGalleryGameItem>& cell : itemList) {
    cell->group->alpha = taken ? takenAlpha : 1;
    cell->check->SetActive(taken);
  }
}

void RewardGalleryItem::GetReward() { RewardGalleryManager::instance->GetRewards(); }

}  // namespace wk
