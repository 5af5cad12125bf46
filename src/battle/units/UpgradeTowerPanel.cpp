/*
 * Fills the panel of the selected tower and handles its buttons. UpdateItem is the single way to
 * redraw: it runs on enabling and at each change of resources, level or language, sets the shared
 * name and button, then calls the virtual Show for the rest. The tower is read afresh from
 * GameManager, so no copy of its level can grow stale. The state kept between redraws is
 * `upgradeSelected`, the first of the two presses that a purchase takes, and `canUpgrade`.
 */
#include "battle/units/UpgradeTowerPanel.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/StatsItem.h"
#include "battle/units/Tower.h"
#include "battle/units/TowerPopups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

using PopupType = PopupManager::PopupType;

constexpr float kUnusableAlpha = 0.25f;
constexpr float kShortAlpha = 0.5f;

// A second press on the same button closes its popup instead of opening it again.
void TogglePopup(const BattlePopup& popup, PopupType type) {
  if (popup.popup->ActiveSelf()) return PopupManager::instance->ClosePopup();
  PopupManager::instance->ShowPopup(type);
}

}  // namespace

void UpgradeBar::UpdateBar(bool highlightNext) {
  const int level = GameManager::instance->selectedTower->level;
  // Levels count from 0, so a tower of level 0 fills one part in kTowerLevels and its highlight
  // reaches two. At the last level there is no next part to point at, and the highlight is off.
  fill->fillAmount = static_cast<float>(level + 1) / kTowerLevels;
  highLight->fillAmount = static_cast<float>(level + 2) / kTowerLevels;
  highLight->SetEnabled(highlightNext && level < Tower::kLastLevel);
}

void UpgradePanel::OnEnable() {
  Listen(EventManager::OnChangeMissionResources, &UpgradePanel::UpdateItem);
  Listen(EventManager::OnBuyLevel, &UpgradePanel::UpdateItem);
  Listen(LocalizationManager::OnLocalizationChanged, &UpgradePanel::UpdateItem);
  // The events tell only of later changes, so the first drawing is done here.
  UpdateItem();
}

void UpgradePanel::UpdateItem() {
  const Tower* tower = GameManager::instance->selectedTower.Get();
  if (!tower) return;
  towerName->text = Localize("Fortifications", tower->setting->towerName_key) + " " + Localize("GameplayUI", "39") +
                    " " + std::to_string(tower->level + 1);
  // Set before Show, which ends up in SetUpgradeSelected, where it picks the button's sprite.
  canUpgrade = BuildManager::CanUpgrade(*tower);
  const bool final = tower->level == Tower::kLastLevel;
  // SetUsable writes the alpha too, so the dimmer look for a short pool has to be set after it.
  SetUsable(*upgradeButtonGroup, !final);
  // A level that the pool cannot pay for still shows its price at a tap, but looks out of reach.
  if (!final && !canUpgrade) upgradeButtonGroup->alpha = kShortAlpha;
  Show(*tower);
}

void UpgradePanel::SetUsable(CanvasGroup& group, bool usable) {
  group.alpha = usable ? 1 : kUnusableAlpha;
  group.interactable = usable;
}

void UpgradePanel::Buy() {
  PopupManager::instance->ClosePopup();
  // The selection is read after the popup has closed, so closing a popup must leave it in place.
  BuildManager::instance->BuyUpgrade(*GameManager::instance->selectedTower);
}

void UpgradeTowerPanel::OnEnable() {
  // Cleared before the base call, which draws at once through UpdateItem and Show and would
  // otherwise bring back the selection of the last opening.
  upgradeSelected = false;
  UpgradePanel::OnEnable();
}

void UpgradeTowerPanel::Show(const Tower& tower) {
  const TowerSetting& kind = *tower.setting;
  for (const Handle<Object>& part : {demolishButton, mineButton, statsObj})
    part->SetActive(kind.type != TowerType::unique);
  SetUsable(*demolishButtonGroup, !IsTutorialMission(CurrentMission()));
  // Applies the standing selection again rather than dropping it: income that arrives between the
  // two presses redraws the panel, and may change whether the button shows the sprite for an
  // affordable level.
  SetUpgradeSelected(upgradeSelected);

  description->Owner().SetActive(kind.type != TowerType::attack);
  description->text = Localize("Fortifications", kind.towerDescription_key);
  // Counts the rows in use, and so is also the index of the first row to hide. A unique tower uses
  // none, and all its rows are hidden.
  int shown = 0;
  if (kind.type == TowerType::attack) {
    for (const StatType stat : kAttackStats) AddStat(shown++, stat, kind, tower.level);
  } else if (kind.type != TowerType::unique) {
    AddStat(shown++, kind.type == TowerType::support ? AuraStat(kind) : StatType::mine_mult, kind, tower.level);
  }
  for (std::size_t i = shown; i < stats.size(); ++i) stats[i]->Owner().SetActive(false);
}

void UpgradeTowerPanel::AddStat(int index, StatType statType, const TowerSetting& setting, int level) {
  const bool weakens = statType == StatType::slow || statType == StatType::sick;
  // Slow, sick and mine_mult are held as fractions and shown as percentages, so 0.25 becomes 25%.
  // Crit gets the sign without the scaling.
  const float scale = weakens || statType == StatType::mine_mult ? 100 : 1;
  const char* unit = scale > 1 || statType == StatType::crit ? "%" : "";

  // The gain is that of the shown figure, research and all, and as finely written. What an aura leaves of speed or
  // health, and an aiming time, fall as the tower grows stronger.
  const float factor = BuildManager::instance->towerStatMods[&setting].Of(statType) * scale;
  const float current = StatAt(setting, statType, level) * factor;
  // At the last level the next figure equals the current one, so the gain is 0 and its text stays
  // empty.
  const float next = level < Tower::kLastLevel ? StatAt(setting, statType, level + 1) * factor : current;
  const bool falls = weakens || statType == StatType::lock_speed;
  // Turned round for falling figures, so that an improvement is positive either way. With a factor
  // of 100, a slow of 0.8 that goes to 0.7 gives 80 - 70 = 10, written with a minus in front.
  const float gain = falls ? current - next : next - current;
  stats.at(index)->Show(statType, StatText(current, false) + unit,
                        gain > 0 ? (falls ? "-" : "+") + StatText(gain, false) + unit : "",
                        statType == StatType::tick_damage ? "24" : nullptr);
}

void UpgradeTowerPanel::ShowIncrements(bool show) {
  for (const Handle<StatsItem>& row : stats) row->increment->Owner().SetActive(show);
}

void UpgradeTowerPanel::SetUpgradeSelected(bool selected) {
  upgradeSelected = selected;
  ShowIncrements(selected);
  upgradeButtonImage->sprite = selected && canUpgrade ? selectedCanUpSprite : upSprite;
  upgradeBar->UpdateBar(selected);
}

void UpgradeTowerPanel::PressUpgradeButton() {
  // Without a next level there is neither a price to show nor anything to buy.
  if (GameManager::instance->selectedTower->level == Tower::kLastLevel) return;
  upgradeSelected ? BuyUpgrade() : SelectUpgrade();
}

void UpgradeTowerPanel::SelectUpgrade() {
  SetUpgradeSelected(true);
  PopupManager::instance->ShowPopup(PopupType::upgrade);
}

void UpgradeTowerPanel::BuyUpgrade() {
  // Dropped before the purchase, so that the level after this one takes two presses again.
  SetUpgradeSelected(false);
  Buy();
}

void UpgradeTowerPanel::SelectDemolishButton() { TogglePopup(*PopupManager::instance->demoloish, PopupType::demolish); }

void UpgradeTowerPanel::SelectMiningButton() { TogglePopup(*PopupManager::instance->mining, PopupType::mining); }

}  // namespace wk
