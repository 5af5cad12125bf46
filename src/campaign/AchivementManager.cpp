/*
 * Runs the achievements window: a row for each achievement, a tab for each group that has any, and
 * the totals. Awake builds rows and tabs once; OnEnable refreshes, sorts and selects the first
 * tab. Rows work out their own state in SetupItem, and the sorting and the tab totals read it, so
 * UpdateItems has to come first. CanGetAchivementChecker is separate from the window and shows its
 * mark from the records alone.
 */
#include "campaign/AchivementManager.h"

#include <fmt/format.h>

#include "campaign/Achievements.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using State = AchievementItem::State;

const std::vector<const AchivementSetting*>& AllAchievements() { return DataManager::setting->achivementSetting; }

void ShowChangedRecord() {
  // Either object may be absent, as a record can change while the window does not exist.
  if (AchivementManager::instance) AchivementManager::instance->UpdateItems();
  if (CanGetAchivementChecker::instance) CanGetAchivementChecker::instance->Check();
}

}  // namespace

void AchivementTab::SelectTab() {
  AchivementManager::instance->SelectTab(*this);
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

void AchivementManager::Awake() {
  instance = this;
  for (const AchivementSetting* setting : AllAchievements()) {
    AchievementItem& item = itemPref.Instantiate<AchievementItem>(*itemParent);
    item.Owner().name = setting->id;
    item.setting = setting;
    itemList.push_back(item);
  }
  for (std::size_t number = 0; number < tabLooks.size(); ++number) {
    // A tab's place in `tabLooks` is its group's number, so the two must be kept in the same
    // order.
    const auto group = static_cast<AchivementGroup>(number);
    // A group without achievements would open an empty list, so it gets no tab.
    if (std::ranges::count(AllAchievements(), group, &AchivementSetting::achivementGroup) == 0) continue;
    AchivementTab& tab = tabPref.Instantiate<AchivementTab>(*tabParent);
    tab.Owner().name = tabLooks[number].tabNameIndex;
    tab.index = group;
    tab.icon->sprite = tabLooks[number].icon;
    tabList.push_back(tab);
  }
}

void AchivementManager::OnEnable() {
  // Sets each row's state, by which the rows are sorted below.
  Refresh();
  for (const Handle<AchivementTab>& tab : tabList) {
    tab->nameText->text = Localize("Achivement", tabLooks[static_cast<int>(tab->index)].tabNameIndex);
  }
  // In the order of the settings, below those that wait.
  for (const Handle<AchievementItem>& item : itemList) {
    // Each idle row in turn goes to the end, which restores their order. From A, B, C with B
    // waiting: A moves to the end, B to the front, C to the end, giving B, A, C. Of several
    // waiting rows the last ends up on top.
    item->Owner().SetSiblingIndex(item->state == State::completed ? 0 : itemParent->ChildCount() - 1);
  }
  if (!tabList.empty()) SelectTab(*tabList.front());
  // A claim redraws rows and totals but does not sort, so a claimed row keeps its place until the
  // window is next enabled.
  Listen(EventManager::OnGetAchivementReward, &AchivementManager::Refresh);
}

void AchivementManager::Refresh() {
  UpdateItems();
  UpdateTabAmounts();
}

void AchivementManager::SelectTab(const AchivementTab& tab) {
  for (const Handle<AchivementTab>& other : tabList) {
    const bool selected = other->index == tab.index;
    // The open tab's button is switched off, so it cannot be selected again.
    other->button->interactable = !selected;
    other->buttonImage->sprite = selected ? other->selectedImage : other->deselectedImage;
  }
  for (const Handle<AchievementItem>& item : itemList) {
    item->Owner().SetActive(item->setting->achivementGroup == tab.index);
  }
  // The new tab has other rows, so the old scroll position means nothing for it.
  ScrollToBegin();
}

void AchivementManager::UpdateItems() {
  for (const Handle<AchievementItem>& item : itemList) item->SetupItem();
}

void AchivementManager::UpdateTabAmounts() {
  int allFinished = 0;
  for (const Handle<AchivementTab>& tab : tabList) {
    std::vector<State> states;
    for (const Handle<AchievementItem>& item : itemList) {
      if (item->setting->achivementGroup == tab->index) states.push_back(item->state);
    }
    const int finished = std::ranges::count(states, State::finished);
    tab->amountText->text = fmt::format("{}/{}", finished, states.size());
    // Finished rows make up the figure, and waiting ones light the alert: with 8 rows, 3 finished
    // and 1 waiting, the tab reads 3/8 with the alert on.
    tab->SetAlertIcon(std::ranges::count(states, State::completed) > 0);
    allFinished += finished;
  }
  achivemenCompletedCountText->text = fmt::format("{} / {}", allFinished, itemList.size());
}

void AchivementManager::ScrollToBegin() { scrollRect->ScrollTo({0, 0}); }

void AchivementManager::AddPointsToAchivement(const AchivementSetting& setting, int points) {
  // Changes the record here and posts nothing. A tier reached this way still has to be claimed.
  AddSaturating(AchivementRecord(setting).count, points);
  ShowChangedRecord();
}

void AchivementManager::ResetAchivement(const AchivementSetting& setting) {
  // Replaces the whole record, so claimed tiers are forgotten along with the count.
  AchivementRecord(setting) = {.id = setting.index};
  ShowChangedRecord();
}

void CanGetAchivementChecker::OnEnable() {
  Listen(EventManager::OnLoggedIn, &CanGetAchivementChecker::Check);
  Listen(EventManager::OnGetAchivementReward, &CanGetAchivementChecker::Check);
}

// One waiting achievement of any group is enough to show the mark. Besides the two events, code
// that changes a count calls this directly.
void CanGetAchivementChecker::Check() {
  canGetObj->SetActive(std::ranges::any_of(
      AllAchievements(), [](const AchivementSetting* setting) { return AchivementRewardWaits(*setting); }));
}

}  // namespace wk
