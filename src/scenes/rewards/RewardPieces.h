#pragma once

#include "scenes/kit/Kit.h"

// What the reward windows have in common.
namespace wk {

class GiveRewardItem;

// Turning rays and sparkles, centred on the parent. Add them before the prize that they shine behind.
Node AddShine(Node parent, float size);
// Makes `cell` the framed picture of a reward with its amount.
void FillRewardCell(Node cell, GiveRewardItem& item, float size);

}  // namespace wk
