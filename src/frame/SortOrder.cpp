/*
 * Derives the sorting order from world height, once on enabling and, for moving objects, again
 * every 0.05 seconds.
 */
#include "frame/SortOrder.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace wk {
namespace {

constexpr float kOrdersPerUnit = 10;
constexpr float kSecondsBetweenUpdates = 0.05f;

}  // namespace

// Negated so that lower means in front: a height of 1.24 gives -12, and -2 gives 20.
int SortOrder::At(float y) { return -RoundToInt(y * kOrdersPerUnit); }

void SortOrder::UpdateSorting() {
  if (renderer_) renderer_->sortingOrder = At(Owner().Position().y + offset_y);
}

void SortOrder::OnEnable() {
  renderer_ = Owner().Get<Skeleton>();
  // The sprite is used only when there is no skeleton.
  if (!renderer_) renderer_ = Owner().Get<SpriteRenderer>();
  UpdateSorting();
  // The handle check keeps a second enabling from starting another loop beside a running one.
  if (doUpdate && !sorting_) sorting_ = StartRoutine(KeepSorting());
}

Routine SortOrder::KeepSorting() {
  while (true) {
    co_await Seconds(kSecondsBetweenUpdates);
    UpdateSorting();
  }
}

}  // namespace wk
