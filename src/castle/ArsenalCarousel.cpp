/*
 * Places the arsenal's cells by the scroll view's page and reports which is in the middle.
 * SetupScroll creates the cells; each Update then turns the page into positions.
 */
#include "castle/ArsenalCarousel.h"

#include "castle/ArsenalCustomization.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace wk {

ArsenalCustomization& carousel::Cell::Preview() const { return towerObj->Require<ArsenalCustomization>(); }

void carousel::Cell::UpdateContent(const ItemData& itemData) {
  index = itemData.index;
  towerNameText->text = itemData.towerName;
  stand->DestroyChildren();
  towerObj = itemData.towerPref.Instantiate(*stand);
  OnUpdate.Raise(*this);
}

void carousel::Cell::UpdatePosition(float position) {
  // Tests the position of the previous call and repeats while the cell stays there, so listeners
  // must put up with repeats.
  if (currentPosition > 0.45f && currentPosition < 0.55f) OnSelect.Raise(index);
  currentPosition = position;
  animator->Play("scroll", Clamp01(position));
  // The scroll moves the cell, not time, so the clip is held still.
  animator->speed = 0;
}

void carousel::Cell::SetSkillStars(int maxValue, int curValue) {
  for (int i = 0; i < std::ssize(starBack); ++i) {
    starBack[i]->SetActive(i < maxValue);
    star[i]->SetActive(i < curValue);
  }
}

void Example01::SetupScroll(const std::vector<TowerData>& data) {
  cellParent->DestroyChildren();
  cells.clear();
  for (const TowerData& tower : data)
    cells.emplace_back(cellPref.Instantiate<carousel::Cell>(*cellParent))->UpdateContent(tower);
  scrollView->content->size.x = scrollView->pageSize * static_cast<float>(data.size() - 1);
}

void Example01::Update() {
  constexpr float kCellInterval = 1 / 6.f;
  for (const Handle<carousel::Cell>& cell : cells) {
    // At page 2, cell 2 is at 0.5 and cell 3 at about 0.67.
    cell->UpdatePosition(0.5f + (static_cast<float>(cell->index) - scrollView->Page()) * kCellInterval);
  }
}

}  // namespace wk
