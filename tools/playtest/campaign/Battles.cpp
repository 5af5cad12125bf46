/*
 * Runs the bot through battles and records how each one stood at its end. The constructor readies
 * the account and the bot's style; Rehearse enters a mission and hands over to Fight, and Margin
 * repeats Rehearse with the enemies' health scaled. Fight needs a loaded battle and leaves its
 * scene in place, so the caller decides what to load next.
 */
#include "playtest/campaign/Battles.h"

#include <cmath>

#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Tower.h"
#include "engine/core/Time.h"
#include "frame/SceneLoader.h"
#include "playtest/Playtest.h"
#include "playtest/campaign/Plan.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr double kBattleFrame = 1.0 / 30;
constexpr double kMenuFrame = 1.0 / 10;
constexpr int kMarginRehearsals = 4;
// Each step is the root of the one before, so the search reaches from 0.8 to 3.6.
constexpr float kFirstFactor = 1.7f;
constexpr float kFirstStep = 1.5f;

}  // namespace

Battles::Battles(Playtest& game, const Plan& plan) : game_(game), style_{.idle = plan.idle} {
  game.LogIn();
  game.SkipTutorial();
  game.laysOut = false;
  game.frameSeconds = kMenuFrame;
  if (plan.onlyKind.empty()) return;
  style_.onlyKind = DataManager::setting->catalog.Find<TowerSetting>(plan.onlyKind);
  if (!style_.onlyKind) throw PlaytestError("there is no tower '" + plan.onlyKind + "'");
}

Outcome Battles::Fight() {
  game_.frameSeconds = kBattleFrame;
  const double began = Time::Now();
  const bool won = PlayBattle(game_, style_);
  game_.frameSeconds = kMenuFrame;

  // Filled before another scene is loaded, since the castle, the tower list and the mission's gold
  // are read from the battle that has just ended.
  Outcome outcome{.won = won,
                  .health = Castle::instance->curHealth,
                  .maxHealth = Castle::instance->maxHealth,
                  .seconds = RoundToInt(Time::Now() - began),
                  .goldLeft = RoundToInt(DataManager::instance->resourcesForMission.gold)};
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    if (tower->setting->type != TowerType::unique) ++outcome.towers[tower->setting->id];
  }
  return outcome;
}

Outcome Battles::Rehearse(const MissionSetting& mission, int difficulty) {
  game_.StartMission(mission, difficulty);
  return Fight();
}

float Battles::Margin(const MissionSetting& mission, int difficulty) {
  // Static, since the game may point at them for as long as it runs.
  static GlobalEffectSetting handicap;
  static MissionSetting trial;
  handicap.modList = {{.modType = GlobalModType::enemy, .enemyEffect = EnemyStat::health}};
  trial = mission;
  trial.globalModSetting.push_back(&handicap);

  // A reference into the mod that the trial mission points at, so each new factor is in force at
  // the next rehearsal. Won, lost, won, won gives 1.7 * 1.5 = 2.55, / 1.225 = 2.08, * 1.107 =
  // 2.30, * 1.052 = 2.42.
  float& factor = handicap.modList.front().value = kFirstFactor;
  float step = kFirstStep;
  for (int left = kMarginRehearsals; left > 0; --left, step = std::sqrt(step)) {
    factor *= Rehearse(trial, difficulty).won ? step : 1 / step;
  }
  game_.LoadScene(SceneLoader::kMainMenu);
  return factor;
}

}  // namespace wk
