/*
 * Draws the tiles of the building and research trees and the arrows between them. SetState reads
 * name, icon and level from the tile's setting and hands over to the shared Show, which picks a
 * look by state and fills the level points. Clicks go to the manager of the tree concerned. The
 * tiles do not watch for changes, so SetState must be called again after one.
 */
#include "castle/UpgradeTile.h"

#include "castle/BuildScienceManager.h"
#include "castle/ScienceManager.h"
#include "frame/AlertIconManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

bool IsOutOfReach(UpgradeState state) { return state == UpgradeState::Unavailable || state == UpgradeState::Locked; }

}  // namespace

void TreeArrow::SetState(UpgradeState setState) {
  state = setState;
  // Work in progress is recorded, but the arrow keeps the look it had.
  if (state == UpgradeState::Building) return;
  const Look& look = IsOutOfReach(state) ? closed : open;
  line->sprite = look.line;
  ArrowTip->sprite = look.tip;
}

void UpgradeTile::SetIcon(bool locked) {
  Icon->color.a = locked ? 0.5f : 1;
  lockedLook->SetEnabled(locked);
}

void UpgradeTile::Show(UpgradeState setState, int level, int levelCount) {
  state = setState;
  // The state's numeric value is the index, so looks must be filled in the order of UpgradeState.
  const Look& look = looks[static_cast<int>(state)];
  Background->sprite = look.rim;
  plate->sprite = look.plate;
  Name->color = look.name;
  for (const Look& other : looks) {
    if (other.mark) other.mark->SetActive(&other == &look);
  }
  SetIcon(state == UpgradeState::Locked);

  LevelsContainer->SetActive(state != UpgradeState::Locked);
  // Levels count from 0. At level 1 of 5, points 0 and 1 are built, 2 to 4 are empty, and during
  // work the marker stands on point 2. At level 4 of 5, 4 + 1 equals the count and the points take
  // LevelBuiltAll.
  const Sprite reached = level + 1 == levelCount ? LevelBuiltAll : LevelBuilt;
  for (int index = 0; index < std::ssize(levelPoints); ++index) {
    const LevelPoint& point = levelPoints[index];
    point.image->Owner().SetActive(index < levelCount);
    point.image->sprite = index > level ? LevelEmpty : reached;
    point.marker->SetActive(state == UpgradeState::Building && index == level + 1);
  }
}

void BuildingTile::SetState(BuildingTileState setState) {
  if (!setting) return;
  const int level = DataManager::instance->Level(*setting);
  Name->text = NameOf(*setting);
  Icon->sprite = IconOf(*setting);
  alertIcon->SetActive(AlertIconManager::instance->readyBuilding == setting);
  Show(setState, level, std::ssize(setting->buildScienceLevels));
  // Must follow Show, which sets the container by state alone. During the first construction the
  // points stay, to carry the marker on point 0.
  if (level < 0 && state != UpgradeState::Building) LevelsContainer->SetActive(false);
}

void BuildingTile::SelectItem() { BuildScienceManager::instance->SelectItem(*this); }

void SkillTile::SetState(SkillTileState setState) {
  if (!setting || !Owner().ActiveSelf()) return;
  Name->text = NameOf(*setting);
  Icon->sprite = IconOf(*setting);
  alertIcon->SetActive(AlertIconManager::instance->readyScience == setting);
  Show(setState, DataManager::instance->Level(*setting), std::ssize(setting->buildScienceLevels));
  for (const Handle<TreeArrow>& arrow : arrows) {
    // Show has just updated state. Reducing it to two values keeps Building from the arrow, which
    // would not redraw for it.
    arrow->SetState(IsOutOfReach(state) ? UpgradeState::Unavailable : UpgradeState::Available);
  }
}

void SkillTile::SelectItem() { ScienceManager::instance->SelectItem(*this); }

std::string NameOf(const BuildScienceSetting& building) { return Localize("Buildings", building.itemName_key); }
std::string NameOf(const ScienceSetting& science) { return Localize(science.NameCategory(), science.itemName_key); }

}  // namespace wk
