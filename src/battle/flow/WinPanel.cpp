/*
 * Shows a won battle's spoils, or after a tutorial mission just waits three seconds and loads the
 * menu. OnEnable chooses between the two routines. RevealItems opens the shared ResultPanel, fills
 * the cells and then uncovers them in turn, each with a sound.
 */
#include "battle/flow/WinPanel.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/ResultPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"

namespace wk {
namespace {

std::vector<WinPanel::RewardItemData> ItemsOf(const Resource& pool) {
  using enum Resource::ResourceType;
  std::vector<WinPanel::RewardItemData> items;
  for (const ResourceType type : {coin, drawing, talant_medal, energy_potion}) {
    if (pool.Amount(type) > 0) items.push_back({type, 0, RoundToInt(pool.Amount(type))});
  }
  // Volumes carry their own index, which counts from 1; the items above carry 0.
  for (const ItemCount& volume : pool.scienceBooks) items.push_back({science_book, volume.index, volume.count});
  return items;
}

}  // namespace

void WinPanel::OnEnable() {
  const bool tutorial = IsTutorialMission(CurrentMission());
  tutorEmblem->SetActive(tutorial);
  normalEmblem->SetActive(!tutorial);
  StartRoutine(tutorial ? ReturnToMenu() : RevealItems(ItemsOf(ResultPanel::Spoils())));
}

Routine WinPanel::ReturnToMenu() {
  co_await RealSeconds(3);
  GameManager::instance->LoadMenu();
}

Routine WinPanel::RevealItems(std::vector<RewardItemData> items) {
  ResultPanel::instance->itemCount = std::ssize(items);
  ResultPanel::instance->ShowPanel(ResultPanel::PanelType::win);
  // The cells are hidden before the first wait, so that none shows ahead of its turn.
  for (const Handle<RewardItem>& cell : artifactItem) cell->Owner().SetActive(false);
  co_await RealSeconds(2);

  // Items beyond the number of cells are not shown.
  const std::size_t shown = std::min(items.size(), artifactItem.size());
  for (std::size_t index = 0; index < shown; ++index) {
    artifactItem[index]->Owner().SetActive(true);
    artifactItem[index]->UpdateItem(items[index]);
  }
  // The used cells are all active and filled by now; this pass uncovers their contents one by one.
  for (std::size_t index = 0; index < shown; ++index) {
    artifactItem[index]->toEnable->SetActive(true);
    AudioManager::instance->PlayEffectSound(AudioManager::getReward);
    co_await RealSeconds(ResultPanel::kItemInterval);
  }
  co_await RealSeconds(0.2f);
  noRewardText->SetActive(items.empty());
}

void RewardItem::UpdateItem(const WinPanel::RewardItemData& data) {
  // Types after energy_potion keep the cell's present images and change just the count. The index
  // is shifted to count from 0, so an item that is not a volume passes -1.
  if (data.type <= ResourceType::energy_potion) {
    const auto look = ResourceManager::ResInterfaceData(data.type, data.index - 1);
    icon->sprite = look.icon;
    background->sprite = look.back;
  }
  countText->text = "x" + std::to_string(data.amount);
}

}  // namespace wk
