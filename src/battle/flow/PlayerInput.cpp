/*
 * Turns a new touch on the battlefield into a selection and the panel that belongs to it. Update
 * filters the touches and converts the position to world space; Tap then looks for a building
 * first and for a tile second. Selections are kept in GameManager and panels are opened through
 * UIManager, so nothing is stored here between frames.
 */
#include "battle/flow/PlayerInput.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Link.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/render/Camera.h"
#include "engine/triggers/Triggers.h"
#include "engine/ui/Ui.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

const Link* LinkAt(Vec2 point, std::string_view layer) {
  const Trigger* hit = Triggers::Get().At(point, layer);
  return hit ? hit->Owner().Get<Link>() : nullptr;
}

}  // namespace

void PlayerInput::Update() {
  const Touch* touch = Input::Get().FirstTouch();
  // Acts on the frame in which a touch begins, so a held finger does not tap again. A touch over
  // the interface is left to it, or a button would also select what lies behind it.
  if (!touch || touch->phase != TouchPhase::began || Ui::Get().IsOver(touch->position)) return;
  if (SpellManager::instance && SpellManager::instance->OwnsTouch()) return;
  Tap(Camera::main->ScreenToWorld(touch->position));
}

void PlayerInput::Tap(Vec2 point) {
  const Link* building = LinkAt(point, TriggerLayer::building);
  // A link that names no building does not use up the tap, which then goes on to the ground below.
  if (building && TapBuilding(*building)) return;
  if (const Link* ground = LinkAt(point, TriggerLayer::tile)) {
    // A link on the tile layer must have its tile set, since it is not tested here.
    TapTile(*ground->tile);
  } else if (UIManager::instance->sidePanelOpen) {
    UIManager::instance->SwitchShowSidePanel();
  }
}

bool PlayerInput::TapBuilding(const Link& link) {
  UIManager& ui = *UIManager::instance;
  if (link.tower) {
    TapTower(*link.tower);
  } else if (link.castle) {
    ui.DeselectAll();
    ui.ShowCastlePanel(true);
  } else if (link.spawner) {
    ui.DeselectAll();
    GameManager::instance->selectedSpawner = link.spawner;
    ui.ShowWavesPanel(true, false);
  } else {
    return false;
  }
  return true;
}

void PlayerInput::TapTile(TileObject& tile) {
  // A tile with a tower on it counts as the tower, so a tap that misses the tower's own trigger
  // still selects it.
  if (Tower* tower = BuildManager::instance->TowerOn(tile)) return TapTower(*tower);
  UIManager::instance->DeselectAll();
  GameManager::instance->selectedTile = &tile;
  UIManager::instance->ShowBuildPanel(true);
}

void PlayerInput::TapTower(Tower& tower) {
  UIManager& ui = *UIManager::instance;
  // The old selection is cleared first, so that clearing cannot undo the new one.
  ui.DeselectAll();
  GameManager::instance->SelectTower(tower);
  if (tower.setting->type == TowerType::unique) {
    ui.ShowUniqueBuildingPanel(true);
  } else {
    ui.ShowTowerPanel(true);
  }
}

}  // namespace wk
