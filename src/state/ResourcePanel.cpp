/*
 * Writes balances into the cells of a resource bar and swaps the sprite of a toggle's card. The
 * bar listens to the events of both balances, and each refresh rereads every amount from the one
 * that missionResources selects, so no refresh depends on an earlier one.
 */
#include "state/ResourcePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"

namespace wk {

void ResourcePanel::OnEnable() {
  Listen(EventManager::OnChangeResources, &ResourcePanel::Refresh);
  Listen(EventManager::OnChangeMissionResources, &ResourcePanel::Refresh);
  if (updateOnEnable) Refresh();
}

void ResourcePanel::Refresh() {
  const DataManager& store = *DataManager::instance;
  const Resource& shown = missionResources ? store.resourcesForMission : store.resources;
  for (const ResourceType material : kMaterials) {
    // A bar need not have every cell; those left unset are skipped.
    if (const auto& cell = (*this)[material])
      cell->text->text = CustomUtilies::FormatNumText_bigTenths(shown[material]);
  }
  if (coins) coins->text->text = std::to_string(shown.coins);
  if (drawing) drawing->text->text = std::to_string(shown.drawing);
  if (talantMedal) talantMedal->text->text = std::to_string(shown.talantMedal);
}

void ResCard::Start() {
  const auto show = [this](bool on) { Owner().Require<Image>().sprite = on ? Sel : Unsel; };
  Toggle& toggle = Owner().Require<Toggle>();
  toggle.onValueChanged.Add(this, show);
  // Called once directly, so that the sprite fits the toggle's state before its first change.
  show(toggle.IsOn());
}

}  // namespace wk
