#pragma once

#include "engine/core/Template.h"
#include "scenes/kit/Kit.h"

// What the reward windows have in common.
namespace wk {

class GiveRewardItem;
class RewardGalleryGameItem;
class RewardGalleryItem;

// Turning rays and sparkles, centred on the parent. Add them before the prize that they shine behind.
Node AddShine(Node parent, float size);
// Makes `cell` the framed picture of a reward with its amount.
void FillRewardCell(Node cell, GiveRewardItem& item, float size);
// The same with a tick for when it has been taken.
RewardGalleryGameItem& FillCardCell(Node cell, float size);
Template CardCellTemplate(float size);
// Makes `card` an upright card with a caption over a column of such cells.
RewardGalleryItem& FillRewardCard(Node card);

}  // namespace wk
