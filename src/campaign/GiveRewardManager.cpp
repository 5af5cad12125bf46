/*
 * Pays out bundles and plays the panel that shows them. The bundles are summed into one list of
 * cells, a routine uncovers those cells one after another, and the balance is raised without
 * waiting for it. Closing the panel stops the routine, tells the listeners and then offers the
 * daily card if it is still untaken.
 */
#include "campaign/GiveRewardManager.h"

#include "castle/Volumes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "frame/Windows.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kRevealDelay = 1;
constexpr float kCellInterval = 0.15f;

}  // namespace

// Adds a cell for each type in display order and drops the empty ones at the end, so 10 coins and
// 2 drawings leave two cells. Fractions are cut off by the cast.
std::vector<RewardData> RewardCells(const Resource& bundle) {
  using enum ResourceType;
  std::vector<RewardData> cells;
  const auto add = [&](ResourceType type) { cells.push_back({type, 0, static_cast<int>(bundle.Amount(type))}); };
  for (const ResourceType item : {coin, talant_medal, drawing, energy_potion}) add(item);
  for (const ItemCount& book : bundle.scienceBooks) cells.push_back({science_book, book.index, book.count});
  add(add_energy);
  for (const ResourceType material : kMaterials) add(material);
  std::erase_if(cells, [](const RewardData& cell) { return cell.count <= 0; });
  return cells;
}

void GiveRewardItem::Show(const RewardData& reward) {
  // Volumes count from 1 and the lookup from 0; rewards other than books carry 0 and so pass -1.
  const auto look = ResourceManager::ResInterfaceData(reward.type, reward.volumeIndex - 1);
  icon->sprite = look.icon;
  back->sprite = look.back;
  countText->text = (reward.type == ResourceType::add_energy ? "+" : "x") + std::to_string(reward.count);
  if (!nameText) return;
  nameText->text = reward.type == ResourceType::science_book
                       ? VolumeName(*DataManager::setting->Volume(reward.volumeIndex))
                       : Localize(IsMaterial(reward.type) ? "Resources" : "ITEMS", look.nameKey);
}

void GiveRewardManager::GiveReward(const std::vector<Resource>& bundles, bool fromPremiumChest) {
  const ChestLook& chest = fromPremiumChest ? premiumChest : ordinaryChest;
  shutChestImage->sprite = chest.shut;
  openChestImage->sprite = chest.open;

  // One cell for each kind, however many bundles hold it: two cells of sulfur would read as two different things.
  Resource whole;
  for (const Resource& bundle : bundles) whole += bundle;
  rewardDataList = RewardCells(whole);

  itemParent->DestroyChildren();
  itemList.clear();
  for (const RewardData& reward : rewardDataList) {
    itemList.push_back(itemPref.Instantiate<GiveRewardItem>(*itemParent));
    itemList.back()->Show(reward);
  }
  // A reveal still running from an earlier reward would go on uncovering cells of the new list.
  reveal_.Stop();
  reveal_ = StartRoutine(Reveal());

  // Granted here and not in Reveal, so closing the panel early costs the player nothing.
  for (const Resource& bundle : bundles) ResourceManager::instance->AddResources(bundle);
}

// Cells appear from one second on, 0.15 seconds apart: the fourth comes at about 1.45 seconds.
Routine GiveRewardManager::Reveal() {
  ShowWindow(*rewardPanel);
  PlayOpenSound(*rewardPanel);
  co_await Seconds(kRevealDelay);
  AudioManager::instance->PlayEffectSound("chest");
  for (std::size_t index = 0; index < itemList.size(); ++index) {
    itemList[index]->Owner().Child(0).SetActive(true);
    AudioManager::instance->PlayEffectSound(AudioManager::getReward);
    co_await Seconds(kCellInterval);
  }
}

void GiveRewardManager::GetRewardAndClose() {
  // Hidden first, so that a listener may grant the next reward.
  reveal_.Stop();
  rewardPanel->SetActive(false);
  EventManager::OnRewardReceived.Raise();
  CheckGiveDailyRewardAfterTutorial();
}

// Looks only at the daily flag, whichever reward was closed. Claim has set that flag by the time
// its own reward is closed, so the window does not open again for it.
void GiveRewardManager::CheckGiveDailyRewardAfterTutorial() {
  if (!DataManager::instance->dailyRewardReceived) MenuManager::instance->OpenNormalPanel("DailyReward");
}

}  // namespace wk
