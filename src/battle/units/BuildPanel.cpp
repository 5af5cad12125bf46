/*
 * Runs the row of tower buttons and the details beside it for the selected tile. Enabling the
 * panel deals the kinds out to the buttons, and each button derives its state from whether its
 * kind is open and what the mission's resources allow. Selecting a button calls back into the
 * panel, which then shows the price, the popup and the range. GameManager's selected tile must be
 * set before the panel is enabled, since the panel reads it at once.
 */
#include "battle/units/BuildPanel.h"

#include <fmt/format.h>

#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "battle/units/TowerPopups.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/PriceRow.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr Color kDimmed{0.4f, 0.4f, 0.4f, 0.8f};

// Why `BuildManager::IsOpen` holds the kind back: the mission's own list, or the castle building that unlocks it.
// The kind's name has a line of its own, so that the reason is never broken in two.
std::string WhyClosed(const TowerSetting& kind) {
  const std::string name = Localize("Fortifications", kind.towerName_key);
  // Follows IsOpen: a mission with mods does not look at castle buildings, so naming one here
  // would mislead the player.
  if (CurrentMission().missionMods || !kind.buildScienceSetting) {
    return fmt::format("{}\n{}", name, Localize("GameplayUI", "tower_not_here"));
  }
  const std::string building = Localize("Buildings", kind.buildScienceSetting->itemName_key);
  return fmt::format("{}\n{}", name, Localize("Arsenal", "6", {{"<building>", building}, {"<lvl>", 1}}));
}

}  // namespace

void BuildItem::UpdateItem() {
  // A selected button is left as it is, so that a change of resources does not undo the player's
  // choice. DeselectAll has to clear the selection before this can work out the state afresh.
  if (state == State::selected) return;
  if (!setting) return SetState(State::no_setting);
  if (!isAvaible) return SetState(State::closed);
  SetState(CanBuy() ? State::can_build : State::no_resources);
}

void BuildItem::SetState(State setState) {
  state = setState;
  const bool selected = state == State::selected;
  // Selecting keeps the answer of the state before it: from can_build the next press buys, from
  // no_resources it does not.
  if (!selected) hasResources = state == State::can_build;
  const bool buys = selected && hasResources;

  background->sprite = backSprite[buys ? 2 : hasResources ? 1 : 0];
  icon->SetEnabled(state != State::no_setting && !buys);
  if (setting) icon->sprite = setting->buildIcon;
  icon->color = hasResources ? Color{} : kDimmed;
  // A locked kind still takes a press, to explain itself, and so does one that is too dear, to
  // show its figures. A button without a kind takes none, nor does a selected one that cannot be
  // afforded.
  button->interactable = hasResources || state == State::no_resources || state == State::closed;
  lockObj->SetActive(state == State::closed);
  selection->SetActive(selected);
  confirm->SetActive(buys);
  // Needs a kind. PressButton selects only from no_resources or can_build, which UpdateItem gives
  // only to buttons that have one.
  if (selected) BuildPanel::instance->Choose(*setting);
}

bool BuildItem::CanBuy() const { return BuildManager::CanAfford(BuildManager::Price(*setting)); }

void BuildItem::PressButton() {
  if (state == State::selected && hasResources) return BuyItem();
  if (state == State::closed) return UIManager::instance->ShowNotice(setting->buildIcon, WhyClosed(*setting));
  if (state != State::no_resources && state != State::can_build) return;
  // The order matters. DeselectAll blanks all the buttons, this one included, and sets
  // hasResources to false; UpdateItems then works it out again, and only after that may the
  // selection take it over. Without the second step the button would be selected as too dear.
  BuildPanel::instance->DeselectAll();
  BuildPanel::instance->UpdateItems();
  SetState(State::selected);
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

// The button's state only decides whether to ask: BuyTower tests the kind, the price and the tile
// itself.
void BuildItem::BuyItem() { BuildManager::instance->BuyTower(*setting, *GameManager::instance->selectedTile); }

void BuildPanel::OnEnable() {
  const auto& kinds = DataManager::setting->towerSettings;
  // Kinds go to buttons by index. With 8 buttons and 6 kinds the last two get null and stay blank;
  // kinds beyond the last button are not offered.
  for (std::size_t i = 0; i < item.size(); ++i) {
    item[i]->setting = i < kinds.size() ? kinds[i] : nullptr;
    item[i]->isAvaible = item[i]->setting && BuildManager::IsOpen(*item[i]->setting);
  }
  // Must come before UpdateItems, which would pass over a button still selected from the last
  // time.
  DeselectAll();
  UpdateItems();
  UpdateTileInfo();
  UpdateTowerInfo();
  Listen(EventManager::OnChangeMissionResources, &BuildPanel::UpdateItems);
  Listen(EventManager::OnChangeMissionResources, &BuildPanel::UpdateTowerInfo);
}

void BuildPanel::OnDisable() {
  // The range belongs to the tile, so hiding the panel does not hide it. The handle remembers
  // which one was shown, as another tile may be selected by now.
  if (shownRange_) shownRange_->SetActive(false);
  shownRange_ = nullptr;
}

void BuildPanel::Choose(const TowerSetting& kind) {
  selectedToUpTowerSetting = &kind;
  UpdateTowerInfo();
  // Set before the popup is asked for, because a BattlePopup is filled before it is shown.
  PopupManager::instance->build->setting = &kind;
  PopupManager::instance->ShowPopup(PopupManager::PopupType::build);

  ElipsRadius& range = *GameManager::instance->selectedTile->radiusRenderer;
  // The range at level 0, with research: a radius of 2 and a factor of 1.1 draw 2.2.
  range.SetRadius(kind.towerRadius[0] * BuildManager::instance->towerStatMods[&kind].radiusMult);
  shownRange_ = range.Owner();
  shownRange_->SetActive(true);
}

void BuildPanel::DeselectAll() {
  // Here no_setting is only a blank look: `setting` itself stays, so UpdateItems can bring the
  // button back.
  for (const Handle<BuildItem>& button : item) button->SetState(BuildItem::State::no_setting);
  selectedToUpTowerSetting = nullptr;
}

void BuildPanel::UpdateItems() {
  for (const Handle<BuildItem>& button : item) button->UpdateItem();
}

void BuildPanel::UpdateTileInfo() {
  const TileObject& tile = *GameManager::instance->selectedTile;
  tileImage->sprite = tile.renderer->sprite;
  Resource deposit;
  if (IsMined(tile.resourceType)) deposit[ToMaterial(tile.resourceType)] = tile.mineBonus;
  tileResources->format = [](float bonus) { return "+" + FloatText(bonus); };
  tileResources->Show(deposit);
  depositBasis->SetActive(deposit != Resource{});
  noResourcesText->SetActive(tile.resourceType == DepositType::none);
}

void BuildPanel::UpdateTowerInfo() {
  const TowerSetting* kind = selectedToUpTowerSetting;
  towerImage->Owner().SetActive(kind != nullptr);
  costText->SetActive(kind != nullptr);
  chooseText->SetActive(kind == nullptr);
  if (kind) towerImage->sprite = kind->previewIcon;
  // Shown against the pool, which is why this also runs whenever the mission's resources change.
  towerPrice->Show(kind ? BuildManager::Price(*kind) : Resource{}, DataManager::instance->resourcesForMission);
}

}  // namespace wk
