/*
 * Fills the popups of the battle panels with texts, prices and factors each time they are updated.
 * The build popup works from a tower kind's setting and its research, as no tower stands yet, and
 * the skill popup from the skill it was given. The others read the tower that GameManager holds as
 * selected, which must exist because it is dereferenced unchecked. The upgrade popup has a
 * companion component that updates it when the mission's resources change and draws the next
 * range. Demolishing is the one action here that changes the battle; the rest only reads and
 * shows.
 */
#include "battle/units/TowerPopups.h"

#include <array>
#include <cmath>

#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/StatsItem.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/PriceRow.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

Tower& SelectedTower() { return *GameManager::instance->selectedTower; }

// The order of the list is the order of the rows in the popup. A tick damage aura also lists its
// duration, while other auras show just their strength and radius.
std::vector<StatType> BuildStats(const TowerSetting& kind) {
  using enum StatType;
  if (kind.type == TowerType::mining) return {mine_mult};
  if (kind.type == TowerType::unique) return {};
  if (kind.type == TowerType::support) {
    if (AuraStat(kind) == tick_damage) return {tick_damage, mod_duration, attack_radius};
    return {AuraStat(kind), attack_radius};
  }
  std::vector<StatType> stats(kAttackStats.begin(), kAttackStats.end());
  if (kind.isAreaDamage) stats.push_back(aoe_radius);
  return stats;
}

std::string BuildStatText(StatType stat, float value) {
  switch (stat) {
    // The crit chance is already in percent, while slow and sick are fractions: 0.3 becomes 30
    // before the sign is added.
    case StatType::crit: return StatText(value, true) + "%";
    case StatType::slow:
    case StatType::sick: return StatText(value * 100, false) + "%";
    // The whole yield, as the tower panel and the arsenal write it.
    case StatType::mine_mult: return StatText(value * 100, true) + "%";
    default: return StatText(value, false);
  }
}

// A negative number brings its own minus, so only the plus is added, also for 0.
std::string SignedPercent(float percent) { return (percent < 0 ? "" : "+") + FloatText(percent) + "%"; }

// "Gold 20, Stone 3": what the pool lacks of a price. Rounded up in the steps of the rule of tenths, since the pool is
// shown rounded down.
std::string Shortfall(const Resource& price, const Resource& pool) {
  // Keeps float error from adding a whole step: a lack of 0.30001 makes 3.0001 steps, which ceil
  // alone would turn into 0.4 instead of 0.3.
  constexpr float kFloatNoise = 0.001f;
  std::string missing;
  for (const ResourceType material : kMaterials) {
    const float lack = price[material] - pool[material];
    if (lack <= 0) continue;
    // A lack of 12.3 is shown as 13, and one of 2.34 as 2.4.
    const float step = lack >= 10 ? 1 : 0.1f;
    if (!missing.empty()) missing += ", ";
    missing += Localize("Resources", DataManager::setting->resourceDatas[material].resourceName_key) + " " +
               FloatText(std::ceil(lack / step - kFloatNoise) * step);
  }
  return missing;
}

void SetupMineItem(Resource& factors, const TileObject& tile) {
  if (!IsMined(tile.resourceType)) return;
  // Assigns and does not add, so two tiles with the same deposit give one factor, that of the
  // later tile.
  factors[ToMaterial(tile.resourceType)] = SelectedTower().IncomeMult() * tile.mineBonus;
}

}  // namespace

void BuildPopup::OnEnable() { Listen(LocalizationManager::OnLocalizationChanged, &BuildPopup::UpdateIfShown); }

void BuildPopup::UpdatePopup() {
  title->text = Localize("Fortifications", setting->towerName_key);
  description->text = Localize("Fortifications", setting->towerDescription_key);
  // Kinds fill different numbers of rows, so those of the previous kind are hidden first; a unique
  // tower leaves them all hidden.
  for (const Handle<StatsItem>& row : stats) row->Owner().SetActive(false);

  const BuildManager::TowerStatMod& research = BuildManager::instance->towerStatMods[setting];
  std::size_t row = 0;
  for (const StatType stat : BuildStats(*setting)) {
    // An unbuilt tower has no factors of its own, so this is the figure of level 0 times the
    // research for that kind.
    const std::string value = BuildStatText(stat, StatAt(*setting, stat, 0) * research.Of(stat));
    stats.at(row++)->Show(stat, value, {}, stat == StatType::tick_damage ? "17" : nullptr);
  }
}

void UpgradePopup::UpdatePopup() {
  const Tower& tower = SelectedTower();
  // The last level has no next price to look up.
  if (tower.level == Tower::kLastLevel) return;
  const Resource cost = BuildManager::Price(*tower.setting, tower.level + 1);
  const Resource& pool = DataManager::instance->resourcesForMission;
  price->Show(cost, pool);
  // A second tap on a level that the pool cannot pay for only closes this.
  hint->text = BuildManager::CanAfford(cost)
                   ? Localize("GameplayUI", "upgrade_hint")
                   : Localize("GameplayUI", "upgrade_short", {{"<missing>", Shortfall(cost, pool)}});
}

void UpgradePopupUpdater::OnEnable() {
  // Registered before the early return below, so the popup follows the resources whether or not a
  // range can be drawn.
  Listen(EventManager::OnChangeMissionResources, [] { PopupManager::instance->upgrade->UpdatePopup(); });
  const Tower& tower = SelectedTower();
  if (!tower.tile || tower.level == Tower::kLastLevel) return;
  tower.tile->potentialRadiusRenderer->SetRadius(tower.RadiusAt(tower.level + 1));
  // Kept for OnDisable, which then need not ask for the selected tower again; by that time the
  // selection may have changed.
  potentialRange_ = tower.tile->potentialRadiusRenderer->Owner();
  potentialRange_->SetActive(true);
}

void UpgradePopupUpdater::OnDisable() {
  // Empty if OnEnable has never had a range to draw.
  if (potentialRange_) potentialRange_->SetActive(false);
}

void SkillPopup::UpdatePopup() {
  skillName->text = Localize("Enhancements", skill->skillName_key);
  skillDescription->text = Localize("Enhancements", skill->skillDescription_key);
  icon->sprite = skill->icon;
  actionValue->text = SkillValue(*skill);
}

std::string SkillPopup::SkillValue(const Skill& shown) {
  using enum Skill::SkillType;
  if (!shown.HasFactor()) return {};
  if (shown.skillType == mining_resource) {
    // Indexed by the value of resourceType, so the keys must stay in the order of that enum; at()
    // throws for a value past the last key.
    static constexpr std::array kKeys{"mined_wood",   "mined_stone",   "mined_iron",
                                      "mined_sulfur", "mined_crystal", "mined_gem"};
    return Localize("Enhancements", kKeys.at(static_cast<std::size_t>(shown.resourceType)));
  }
  // The less health or speed an effect leaves, the stronger it is.
  const bool lessIsMore = shown.skillType == mod_power && shown.modType != ModType::tick_damage;
  // A slowing effect of 0.7 reads +30%, a damage factor of 1.2 reads +20%, and a lock time factor
  // of 0.9 reads -10%.
  return SignedPercent(lessIsMore ? 100 - shown.value * 100 : shown.value * 100 - 100);
}

void DemolishPopup::UpdatePopup() {
  Log::Info("ShowDemolish");
  refund->Show(BuildManager::Refund(SelectedTower()));
}

void DemolishPopup::RemoveTower() {
  BuildManager::instance->RemoveTower(SelectedTower());
  UIManager& ui = *UIManager::instance;
  ui.ShowTowerPanel(false);
  // The call switches the panel over, so without the test it would open a closed one.
  if (ui.sidePanelOpen) ui.SwitchShowSidePanel();
  PopupManager::instance->ClosePopup();
}

void MiningPopup::UpdatePopup() {
  const Tower& tower = SelectedTower();
  Resource factors;
  SetupMineItem(factors, *tower.tile);
  // The tower's own tile goes first, so a mine with the same deposit replaces its factor.
  for (const Handle<Tower>& mine : tower.mineModList) SetupMineItem(factors, *mine->tile);

  resourceItems->format = [](float factor) { return "x" + StatText(factor, true); };
  resourceItems->Show(factors);
  // Untouched factors equal a default Resource, which means that no deposit was found; the text
  // then takes the place of the list and its note.
  const bool none = factors == Resource{};
  resourceItems->Owner().SetActive(!none);
  basis->SetActive(!none);
  noneText->SetActive(none);
}

}  // namespace wk
