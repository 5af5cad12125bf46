/*
 * Leads a tourist through battles, stopping for pictures of the panels, popups and endings on the
 * way. The two public tours start missions with Begin, open things on the field with TapOn and
 * Build, and finish a battle with End, which sets the outcome instead of waiting for it. The order
 * of steps matters: many sights exist only before the first tower, before the fight begins or
 * while a popup is open. Long stretches of fighting are left to the bot.
 */
#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Field.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/render/Camera.h"
#include "playtest/Targets.h"
#include "playtest/bot/Bot.h"
#include "playtest/tour/Tour.h"
#include "playtest/tour/Tourist.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// It has rain and a unique building.
constexpr int kLateMission = 17;
// Fought by the bot until the field is crowded, for the last picture of the late tour.
constexpr int kShowMission = 26;

// The number is an index into the missions of the settings; `at` throws if there is no such
// mission.
void Begin(Tourist& tourist, int mission) {
  tourist.game.StartMission(*DataManager::setting->missions.at(mission));
  tourist.game.Wait(2);
}

// An open popup or side panel could lie over the thing and take the tap, so both are closed first.
// The screen position is worked out only after the wait, and the second wait gives the popup time
// to open.
void TapOn(Tourist& tourist, const Component& thing) {
  PopupManager::instance->ClosePopup();
  if (UIManager::instance->sidePanelOpen) tourist.Tap({"SidePanelSwitch"});
  tourist.game.Wait(0.7);
  tourist.game.Tap(FlipY(Camera::main->WorldToScreen(thing.Owner().Position())));
  tourist.game.Wait(0.7);
}

// The free tile nearest to the middle of the view.
const TileObject& FreeTile() {
  // Works on a copy, so the field keeps its own list. At least one tile must be free, because
  // std::ranges::min must not be given an empty range.
  std::vector<Handle<TileObject>> tiles = Field::instance->buildTiles;
  std::erase_if(tiles, [](const auto& tile) { return BuildManager::instance->TowerOn(*tile); });
  return *std::ranges::min(
      tiles, {}, [](const auto& tile) { return Distance(tile->Owner().Position(), Camera::main->Owner().Position()); });
}

// Builds one, and opens its page.
Tower& Build(Tourist& tourist, const TowerSetting& kind, bool pictured) {
  // Kept for the whole build: once the tower stands, FreeTile would give another tile. The first
  // tap on the button only chooses the kind, the second one builds it.
  const TileObject& tile = FreeTile();
  const std::string button = "Build-" + kind.id;
  TapOn(tourist, tile);
  if (pictured) tourist.Look("build");
  tourist.Tap({button});
  pictured ? tourist.Look("build-chosen") : tourist.Glance(button);
  tourist.Tap({button});
  return *BuildManager::instance->TowerOn(tile);
}

// The notice of a tap on the first kind that is still locked.
void TapALockedKind(Tourist& tourist) {
  const auto& kinds = DataManager::setting->towerSettings;
  const auto locked =
      std::ranges::find_if(kinds, [](const TowerSetting* kind) { return !BuildManager::IsOpen(*kind); });
  // With all kinds open there is no locked button to show.
  if (locked == kinds.end()) return tourist.GiveUp("every kind of tower is open");
  const std::string button = "Build-" + (*locked)->id;
  TapOn(tourist, FreeTile());
  tourist.Visit("build-locked", {button});
}

// Nobody looks on meanwhile.
void LetTheBotPlay(Playtest& game, std::function<bool()> stopWhen = {}) {
  // Must be on again before the next picture is taken.
  game.laysOut = false;
  PlayBattle(game, {.stopWhen = std::move(stopWhen)});
  game.laysOut = true;
}

// The result is forced whatever the battle has come to. If an advertisement covers it, the same
// sight is visited again once that is closed.
void End(Tourist& tourist, GameState ending, const std::string& sight) {
  GameManager::instance->SetGameState(ending);
  tourist.game.Until("ToMap");
  tourist.Look(sight, 2);
  if (!tourist.game.Sees("AdCard")) return;
  tourist.Visit(sight, {"CloseAd"});
}

void TourTowers(Tourist& tourist) {
  const auto& kinds = DataManager::setting->towerSettings;
  ResourceManager::instance->AddMissionResources({9000, 900, 900, 900, 900, 900, 900}, false);
  // Enough experience for the first skill slot, so that the skill page below has something to
  // offer.
  Build(tourist, *kinds.front(), true).AddExperience(kinds.front()->skillSlotCost[0]);
  tourist.Look("tower");
  tourist.Visit("upgrade", {"Upgrade"});
  tourist.Visit("skill", {"Upgrade", "Skill2"});
  tourist.Visit("mining", {"Mining"});
  tourist.Visit("demolish", {"Demolish"});
  // Clears the tile again for the builds that follow.
  tourist.Tap({"ConfirmDemolish"});

  for (const TowerSetting* kind : kinds) {
    const BuildScienceSetting& workshop = *kind->buildScienceSetting;
    // Raises the workshop to its last level before the tower is built: with four levels that is
    // index 3.
    DataManager::instance->buildScienceItemDatas[workshop.itemIndex].level =
        std::ssize(workshop.buildScienceLevels) - 1;
    Build(tourist, *kind, false);
    tourist.Look("tower-" + kind->id, 0.3);
    // Demolishing inside the loop keeps one tile enough for all kinds.
    tourist.Tap({"Demolish", "ConfirmDemolish"});
  }

  Build(tourist, *kinds.front(), false);
  TapOn(tourist, *BuildManager::instance->towerList.at(0));
  tourist.Visit("unique", {"About"});
}

}  // namespace

// Plays the first mission twice, once to a defeat and once to a victory. The complaint about
// missing towers has to come before Build, and Stay keeps the battle going so that End can still
// lose it.
void TourFirstBattle(Tourist& tourist) {
  Begin(tourist, 0);
  tourist.Look("battle");
  tourist.Visit("no-towers", {"Fight"});
  tourist.Visit("no-magic", {"BuildFirst", "CastleHealth"});
  TapALockedKind(tourist);
  Build(tourist, *DataManager::setting->towerSettings.front(), true);
  tourist.Look("tower");
  tourist.Visit("pause", {"Menu"});
  tourist.Visit("battle-settings", {"BattleSettings"});
  tourist.Visit("leave", {"Settings/Close", "Exit"});
  tourist.Tap({"Stay"});
  End(tourist, GameState::lose, "defeat");

  Begin(tourist, 0);
  LetTheBotPlay(tourist.game);
  End(tourist, GameState::win, "victory");
  tourist.Visit("next-mission", {"AboutNext"});
}

void TourLateBattle(Tourist& tourist) {
  Begin(tourist, kLateMission);
  tourist.Visit("objectives", {"SidePanelSwitch"});
  tourist.Visit("weather", {"Weather"});
  TourTowers(tourist);
  PopupManager::instance->ClosePopup();
  // The same spell is shown twice, before Fight is tapped and after it.
  tourist.Visit("spell-early", {"CastleHealth", "Spell0"});
  tourist.Visit("spell", {"Fight", "CastleHealth", "Spell0"});
  tourist.Visit("waves", {"WaveCounter"});
  tourist.Visit("wave-enemy", {"EnemyEntry"});
  End(tourist, GameState::end, "retreat");

  Begin(tourist, kShowMission);
  const MissionManager& runner = *MissionManager::instance;
  // Both must hold: wave 7 with nine enemies plays on. The runner is fetched after Begin, so that
  // it belongs to this mission.
  LetTheBotPlay(tourist.game, [&runner] { return runner.wave >= 6 && runner.allEnemies.size() >= 10; });
  tourist.Look("battle", 9);
}

}  // namespace wk
