/*
 * Writes a tower's figures into the summary and the details. Both take their stats from
 * ListedStats, so they show the same ones in the same order, but the summary gives the amount at a
 * level and the details give the first level's amount with the gain since. The two Update methods
 * are the entry points: they clear each list before setting it up, because setup appends.
 */
#include <fmt/format.h>

#include "castle/ArsenalManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

// The order here is the order of the rows. A unique tower gets no rows.
std::vector<StatType> ListedStats(const TowerSetting& tower) {
  using enum StatType;
  switch (tower.type) {
    case TowerType::attack: return {damage, attack_radius, attack_speed, bullet_speed, lock_speed, crit};
    case TowerType::support: return {attack_radius, AuraStat(tower), mod_duration};
    case TowerType::mining: return {attack_radius, mine_mult};
    case TowerType::unique: break;
  }
  return {};
}

// These are factors that are stronger the smaller they are.
bool Weakens(StatType type) { return type == StatType::slow || type == StatType::sick; }

std::string Percent(float percent) { return fmt::format("{}%", RoundToInt(percent)); }

// A weakening factor of 0.6 reads 60%, while crit is already in percent. The rest are rounded to
// one decimal: 1.26 becomes 12.6, then 13, then 1.3.
std::string FigureText(StatType type, float amount) {
  if (Weakens(type)) return Percent(amount * 100);
  return type == StatType::crit ? Percent(amount) : FloatText(static_cast<float>(RoundToInt(amount * 10)) / 10);
}

}  // namespace

void ArsenalManager::UpdateTowerScrollInfo(int towerLevel) {
  const TowerSetting& tower = CurrentTower();
  towerNameText->text = Localize("Fortifications", tower.towerName_key);
  towerDescriptionText->text = Localize("Fortifications", tower.towerDescription_key);
  openInfoButton->interactable = TowerIsOpen(tower);
  ClearScrollStatList();
  SetupScrollStatList(towerLevel);
  ClearScrollSkillList();
  SetupSrollSkillList();
}

// Objects and handles go together; otherwise the vector would keep handles to destroyed rows.
void ArsenalManager::ClearScrollStatList() {
  scrollStatParent->DestroyChildren();
  scrollStatItems.clear();
}

void ArsenalManager::SetupScrollStatList(int towerLevel) {
  for (const StatType type : ListedStats(CurrentTower())) AddScrollStat(type, StatAt(CurrentTower(), type, towerLevel));
}

void ArsenalManager::AddScrollStat(StatType type, float amount) {
  scrollStatItems.emplace_back(statItemPref.Instantiate<StatsItem>(*scrollStatParent))
      ->Show(type, FigureText(type, amount));
}

void ArsenalManager::UpdateTowerInfo(int towerLevel) {
  towerTitleText->text = Localize("Fortifications", CurrentTower().towerName_key);
  // Levels count from 0 in the data and from 1 on screen.
  levelText->text = fmt::format("{} {}", Localize("Arsenal", "4"), towerLevel + 1);
  ClearStatList();
  SetupStatList(towerLevel);
  // Also drops the selected enhancement, its popup and its effect on the preview.
  ClearSkillList();
  SetupSkillList();
  UpdatePricePopup(towerLevel);
}

void ArsenalManager::ClearStatList() {
  statParent->DestroyChildren();
  statItems.clear();
}

void ArsenalManager::SetupStatList(int towerLevel) {
  for (const StatType type : ListedStats(CurrentTower())) {
    // With 10 at the first level and 16 at the chosen one, the row shows 10 and a gain of 6. At
    // level 0 the gain is exactly 0 and is left blank.
    const float first = StatAt(CurrentTower(), type, 0);
    AddStat(type, first, StatAt(CurrentTower(), type, towerLevel) - first);
  }
}

void ArsenalManager::AddStat(StatType type, float amount, float increment) {
  const auto text = [type](float figure) {
    return type == StatType::mine_mult ? Percent(figure * 100) : FigureText(type, figure);
  };
  // Turns what is left into what is taken. A factor falling from 0.7 to 0.6 becomes 30% with a
  // gain of +10%, so a stronger effect reads as growth.
  if (Weakens(type)) {
    amount = 1 - amount;
    increment = -increment;
  }
  // A negative number brings its own minus sign; only the plus has to be added.
  const std::string gain = increment == 0 ? "" : (increment > 0 ? "+" : "") + text(increment);
  // The summary names what an aura leaves of speed or health; here the figure is what it takes.
  statItems.emplace_back(statItemPref.Instantiate<StatsItem>(*statParent))
      ->Show(type, text(amount), gain, TakenNameKey(type));
}

void ArsenalManager::UpdatePricePopup(int towerLevel) { price->Show(CurrentTower().price.at(towerLevel)); }

}  // namespace wk
