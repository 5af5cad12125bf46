/*
 * Shows a unique building's picture, story, modifiers and next price, within the redraw that
 * UpgradePanel drives. There is no selecting step here, so the bar never highlights the next level
 * and a press goes straight to Buy. The popup's text is built from the building's setting,
 * whatever its present level.
 */
#include "battle/units/UpgradeUniqueBuildingPanel.h"

#include <cmath>

#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/WeatherPopup.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Tower.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/PriceRow.h"

namespace wk {
namespace {

// Counted from 1, as the player sees it.
constexpr int kFirstBonusLevel = 3;

}  // namespace

void UpgradeUniqueBuildingPanel::Show(const Tower& tower) {
  picture->sprite = tower.setting->previewIcon;
  towerDescription->text = Localize("Fortifications", tower.setting->towerDescription_key);
  upgradeBar->UpdateBar(false);
  UpdateStats(tower);

  priceObject->SetActive(tower.level < Tower::kLastLevel);
  // Leaves before the price is looked up, since no level follows the last.
  if (tower.level == Tower::kLastLevel) return;
  price->format = FloatText;
  price->showZeroes = true;
  price->Show(BuildManager::Price(*tower.setting, tower.level + 1), DataManager::instance->resourcesForMission);
}

void UpgradeUniqueBuildingPanel::UpdateStats(const Tower& tower) {
  // The first upgrade only lifts the drawback, which is then shown as nought.
  const bool lifted = tower.level == 1;
  // Level 1 borrows the modifiers of entry 0 and passes `lifted` along with them. Level 0 and
  // those from 2 up use their own entry.
  const auto& mods = tower.setting->uniqueTowerUpgrades.at(lifted ? 0 : tower.level).modSetting.modList;
  for (std::size_t i = 0; i < stats.size(); ++i) {
    // Rows are reused between buildings, so those beyond this level's modifiers must be hidden.
    stats[i]->Owner().SetActive(i < mods.size());
    if (i < mods.size()) stats[i]->Show(mods[i], lifted);
  }
}

void UpgradeUniqueBuildingPanel::ShowPopup() {
  const TowerSetting& kind = *GameManager::instance->selectedTower->setting;
  const float drawback = kind.uniqueTowerUpgrades.at(0).modSetting.modList.at(0).value;
  // The distance from 1 in either direction: 0.8 and 1.2 both give 20. Rounding takes care of the
  // small error that the float subtraction leaves.
  const int percent = RoundToInt(std::abs(drawback - 1) * 100);
  PopupManager::instance->ShowUniqueBuildingPopup(
      Localize("Fortifications", kind.disbonusIndex, {{"<percent>", percent}}) + "\n" +
      Localize("Fortifications", kind.disableDisbonusIndex) + "\n" +
      Localize("Fortifications", kind.bonusIndex, {{"<num>", kFirstBonusLevel}}));
}

}  // namespace wk
