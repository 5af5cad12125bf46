/*
 * Builds the daily reward dialog: a row of day cards ending in a chest card, over a footer with a
 * countdown and a take button. The cards go into the manager's dayCardList in day order, so a
 * card's position in the list is its day counted from zero. Prize cells are left to a template,
 * except in the chest card, which gets its single cell here.
 */
#include "campaign/DailyRewardManager.h"
#include "engine/animation/Animator.h"
#include "frame/MenuManager.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"

namespace wk {
namespace {

constexpr float kTakenAlpha = 0.25f;

RewardGalleryItem& AddDayCard(Node row, int day, float width) {
  // The day counts from zero but the name from one, so day 0 becomes "Day1".
  RewardGalleryItem& card = FillRewardCard(AddBox(row, "Day" + std::to_string(day + 1)).Size(width, 480));
  card.takenAlpha = kTakenAlpha;
  return card;
}

RewardGalleryItem& AddChestCard(Node row) {
  // The plain cards use 0 to kBundleDays - 1, so kBundleDays is the next free index. With a value
  // of 6, they would be Day1 to Day6 and the chest Day7.
  RewardGalleryItem& card = AddDayCard(row, DailyRewardManager::kBundleDays, 340);
  const Node chest = AddBox(*card.itemParent, "Chest").Size(290, 266);
  RewardGalleryGameItem& cell = chest.Add<RewardGalleryGameItem>();
  const Node picture = AddIcon(chest).Fill();
  cell.icon = picture;
  // The group is on the picture, not on the whole cell, so fading it leaves the check mark, a
  // sibling, at full strength.
  cell.group = picture.Add<CanvasGroup>();
  cell.check = AddIcon(chest, "icons/check", 120).Named("Check").At(Align::centre);
  card.itemList = {cell};
  AddLabel(*card.itemParent, {"Modals", "chest_premium"}, Style::heading).Width(290).Wrap();
  return card;
}

}  // namespace

void AddDailyReward(const Menu& menu) {
  const WindowParts window = menu.Dialog("DailyReward", {"DailyReward", "title"}, {1720, 850});
  DailyRewardManager& manager = window.root.Add<DailyRewardManager>();
  const Node opener = menu.Opener("DailyRewardButton");
  opener.OnClick(opener.Add<DailyRewardButton>(), &DailyRewardButton::OpenDailyReward);

  AddLabel(window.body, {"DailyReward", "rules"});
  const Node days = AddRow(window.body, 20).Named("Days").Grow();
  for (int day = 0; day < DailyRewardManager::kBundleDays; ++day) {
    manager.dayCardList.push_back(AddDayCard(days, day, 228));
  }
  // Has to follow the loop: the chest belongs at index kBundleDays, after the plain days.
  manager.dayCardList.push_back(AddChestCard(days));
  manager.rewardItemPref = CardCellTemplate(122);
  manager.closedChest = "items/chest-premium";
  manager.openFullChest = "items/chest-premium-open";
  manager.openEmptyChest = "items/chest-premium-empty";

  const Node footer = AddRow(window.body, 24).Height(108);
  const Node clock = AddWell(footer).Height(76).Row(16).Pad({28, 0});
  AddLabel(clock, {"DailyReward", "next_day"}, Style::label);
  manager.timerText = AddAmount(clock, "icons/time")["Label"].Named("Countdown").Width(140);
  // Takes up the free width, which pushes the take button to the far end of the footer.
  AddSpring(footer);
  const Node take = AddButton(footer, {"Modals", "take"}, Face::confirm, "icons/gift").Named("TakeDaily").Width(400);
  take.OnClick(manager, &DailyRewardManager::GiveDailyReward).Add<Animator>("beckon");
  manager.getRewardPanel = take;
}

}  // namespace wk
