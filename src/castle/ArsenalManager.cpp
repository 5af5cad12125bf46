/*
 * Runs the arsenal: a carousel that turns by itself, and the details of the tower chosen in it.
 * Cells report back through OnSelect and OnUpdate, and `curTowerIndex` follows the one in the
 * middle. OnSelect and OnDeselect swap the two views and fade the animator layers, and
 * `isSelected` holds the current tower fixed until the way back has finished.
 */
#include "castle/ArsenalManager.h"

#include "castle/ArsenalCustomization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EaseFunctions.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

constexpr float kTurnSeconds = 0.35f;
constexpr float kAutoTurnSeconds = 5;
// Of a cell's animator.
constexpr int kChosenLayer = 1, kOthersLayer = 2;

float EaseInQuint(float t) { return t * t * t * t * t; }

}  // namespace

bool ArsenalManager::TowerIsOpen(const TowerSetting& tower) {
  // Level 0 already counts as open; only a negative level is closed.
  return DataManager::instance->Level(*tower.buildScienceSetting) >= 0;
}

const TowerSetting& ArsenalManager::CurrentTower() const {
  return *DataManager::setting->towerSettings.at(curTowerIndex);
}

void ArsenalManager::OnEnable() {
  Listen(carousel::Cell::OnSelect, &ArsenalManager::SetCurCellIndex);
  Listen(carousel::Cell::OnUpdate, &ArsenalManager::OnUpdateCellContent);
  // Each new cell raises OnUpdate while it is being created, so the listeners above must be in
  // place.
  SetupScroll();
  // Left true, it would make SetCurCellIndex ignore the carousel.
  isSelected = false;
  WeighSelection(0);
  ShowDetails(false);
  UpdateTowerScrollInfo(0);
  // The requested tower is used once; the next opening starts from the first again.
  ScrollTo(std::exchange(DataManager::instance->arsenalTowerOpenIndex, 0));
  PlayCurrentTower();
  RestartAutoScroll();
}

// Turning by hand holds the carousel's own turning back.
void ArsenalManager::Update() {
  const Touch* touch = Input::Get().FirstTouch();
  // ShowDetails disables the scroll view, so a finger lifted over the details does not restart the
  // turning.
  if (!touch || !scrollSetup->scrollView->Enabled()) return;
  if (touch->phase == TouchPhase::began) StopAutoScroll();
  if (touch->phase == TouchPhase::ended) RestartAutoScroll();
}

void ArsenalManager::ShowDetails(bool show) {
  scrollSetup->scrollView->SetEnabled(!show);
  for (const auto& part : {PopupContainer, DetailsTab, deselectButton}) part->SetActive(show);
  for (const auto& part : {SummaryTab, backButton, turnButtons}) part->SetActive(!show);
  panelTitleText->text = Localize("Arsenal", show ? "1" : "0");
}

void ArsenalManager::OnSelect() {
  // The carousel may be between two towers.
  scrollSetup->scrollView->ScrollToPage(curTowerIndex);
  ShowDetails(true);
  levelSlider->SetValueQuietly(1);
  UpdateTowerInfo(0);
  // Both fades write the same layer weights, so only one may run.
  StopCoroutines();
  selectionCouroutine_ = StartRoutine(Selection());
  StopAutoScroll();
}

void ArsenalManager::OnDeselect() {
  ShowDetails(false);
  StopCoroutines();
  deselectionCouroutine_ = StartRoutine(Deselection());
  OnDeselectTower.Raise();
  RestartAutoScroll();
}

void ArsenalManager::OnMoveLevelSlider() {
  // The slider counts levels from 1, UpdateTowerInfo from 0.
  UpdateTowerInfo(RoundToInt(levelSlider->Value()) - 1);
  AudioManager::instance->PlayEffectSound(AudioManager::tapSlider);
}

void ArsenalManager::SetupScroll() {
  std::vector<Example01::TowerData> towers;
  for (const TowerSetting* tower : DataManager::setting->towerSettings) {
    towers.push_back(
        {static_cast<int>(towers.size()), Localize("Fortifications", tower->towerName_key), arsenalPrefab(*tower)});
  }
  scrollSetup->SetupScroll(towers);
}

void ArsenalManager::ScrollTo(int index) { scrollSetup->scrollView->ScrollToPage(index, kTurnSeconds, EaseInQuint); }

void ArsenalManager::Turn(int step) {
  const int count = static_cast<int>(scrollSetup->cells.size());
  // Adding the count keeps a step back from going negative: with 5 towers, -1 from tower 0 gives
  // 4, and +1 from tower 4 gives 0.
  ScrollTo((curTowerIndex + step + count) % count);
}

void ArsenalManager::RestartAutoScroll() {
  StopAutoScroll();
  autoScrollCoroutine_ = StartRoutine(AutoScrollCor());
}

Routine ArsenalManager::AutoScrollCor() {
  while (true) {
    co_await Seconds(kAutoTurnSeconds);
    Turn(1);
  }
}

void ArsenalManager::SetCurCellIndex(int index) {
  // A cell in the middle reports itself again and again, and only a change matters.
  if (index == curTowerIndex || isSelected) return;
  curTowerIndex = index;
  UpdateTowerScrollInfo(0);
  PlayCurrentTower();
}

void ArsenalManager::OnUpdateCellContent(carousel::Cell& cell) {
  const TowerSetting& tower = *DataManager::setting->towerSettings.at(cell.index);
  cell.SetSkillStars(static_cast<int>(tower.skill.size()), static_cast<int>(SkillsOfLevels(tower, true).size()));
  cell.Preview().SetTowerOpen(TowerIsOpen(tower));
  cell.towerNameText->color = TowerIsOpen(tower) ? openWhiteTextColor : lockedTextColor;
}

void ArsenalManager::PlayCurrentTower() {
  for (const Handle<carousel::Cell>& cell : scrollSetup->cells) cell->Preview().PlayAnim(cell->index == curTowerIndex);
}

void ArsenalManager::WeighSelection(float weight) {
  for (const Handle<carousel::Cell>& cell : scrollSetup->cells) {
    const bool chosen = cell->index == curTowerIndex;
    cell->animator->SetLayerWeight(kChosenLayer, chosen ? weight : 0);
    cell->animator->SetLayerWeight(kOthersLayer, chosen ? 0 : weight);
  }
}

void ArsenalManager::StopCoroutines() {
  selectionCouroutine_.Stop();
  deselectionCouroutine_.Stop();
}

Routine ArsenalManager::Selection() {
  isSelected = true;
  // `smoothTime` is a speed: at 2 the fade lasts half a second.
  for (float progress = 0; progress < 1; progress += smoothTime * Time::Delta()) {
    WeighSelection(EaseFunctions::EaseInOutSine(0, 1, progress));
    co_await NextFrame();
  }
  // The loop ends without having written the full weight.
  WeighSelection(1);
}

Routine ArsenalManager::Deselection() {
  // OnDeselect raises OnDeselectTower after starting this routine, and Reset then sets the
  // listening towers playing. Waiting a frame lets PlayCurrentTower freeze all but the current one
  // afterwards.
  co_await NextFrame();
  PlayCurrentTower();
  for (float progress = 0; progress < 1; progress += smoothTime * Time::Delta()) {
    WeighSelection(EaseFunctions::EaseInOutSine(1, 0, progress));
    co_await NextFrame();
  }
  WeighSelection(0);
  // Comes last because WeighSelection goes by `curTowerIndex`, which must not change during the
  // fade.
  isSelected = false;
}

}  // namespace wk
