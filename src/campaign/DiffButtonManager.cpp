/*
 * Shows how far the current mission's difficulties are won and lets the player choose one. The
 * folded label and the rows of the list share one drawing function, which compares a difficulty
 * with the number already won. A tap on a row goes through the manager, which stores the choice,
 * redraws everything, folds the list and updates the energy price.
 */
#include "campaign/DiffButtonManager.h"

#include "campaign/MissionDescription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

// The values index buttonSprites, so the two orders must change together.
enum class Standing { current, won, locked };

constexpr std::array kNameKeys = {"16", "15", "17"};

// The number won is also the index of the next difficulty: with 1 won, 0 is complete, 1 is current
// and shows its coins, and 2 is locked.
Standing Show(const DiffLabel& label, int difficulty, const DiffButtonManager& colors) {
  const MissionSetting& mission = CurrentMission();
  const int won = DifficultyProgress(mission.missionSceneIndex);
  label.text->text = Localize("MainMenuInterface", kNameKeys.at(difficulty));
  label.text->color = difficulty < won    ? colors.completedColor
                      : difficulty == won ? colors.currentColor
                                          : colors.closedColor;
  label.rewardText->text = difficulty == won ? "+" + std::to_string(mission.diffCoinReward.at(difficulty)) : "";
  label.completeObj->SetActive(difficulty < won);
  label.openObj->SetActive(difficulty == won);
  label.coinObj->SetActive(difficulty == won);
  label.lockedObj->SetActive(difficulty > won);
  return difficulty < won ? Standing::won : difficulty == won ? Standing::current : Standing::locked;
}

}  // namespace

void DiffButton::UpdateItem() {
  const Standing standing = Show(*this, diffLevel, *manager);
  button->interactable = standing != Standing::locked;
  back->sprite = buttonSprites.at(static_cast<int>(standing));
}

void DiffButton::SelectDifficultyLevel() { manager->SelectDiffLevel(diffLevel); }

void DiffButtonManager::OnEnable() {
  instance = this;
  Listen(LocalizationManager::OnLocalizationChanged, &DiffButtonManager::Refresh);
  Refresh();
}

void DiffButtonManager::Refresh() {
  if (!DataManager::instance->curMissionSetting || !IsCampaignMission(CurrentMission())) return;
  UpdateItems();
  UpdateCurrentDiff();
}

void DiffButtonManager::SelectDiffLevel(int diffLevel) {
  // Stored before Refresh, which reads it back for the folded label.
  DataManager::instance->curDifficulty = diffLevel;
  Refresh();
  ShowDiffPopup(false);
  MissionDescription::instance->UpdateEnergyPrice(CurrentMission(), false);
}

void DiffButtonManager::ShowDiffPopup(bool show) {
  popupOpen = show;
  diffPopupObj->SetActive(show);
  closePopupObj->SetActive(show);
  if (show) UpdateItems();
  arrow->localScale.x = show ? 1 : -1;
}

void DiffButtonManager::UpdateCurrentDiff() { Show(*this, DataManager::instance->curDifficulty, *this); }

void DiffButtonManager::UpdateItems() {
  for (int difficulty = 0; difficulty < std::ssize(items); ++difficulty) {
    DiffButton& item = *items[difficulty];
    // The row reads its manager's colours and its level in UpdateItem, so both are set first.
    item.manager = this;
    item.diffLevel = difficulty;
    item.UpdateItem();
  }
}

}  // namespace wk
