/*
 * Plays a loaded battle to its end by calling the battle's managers directly, not by tapping.
 * PlayBattle goes round in steps of simulated time: it answers a running lesson, lets the Buyer
 * spend, learns skills, lets the Caster act, may call the next wave, and then runs frames. An idle
 * bot skips all the decisions but still follows lessons. The managers must exist, so a battle
 * scene has to be loaded first.
 */
#include "playtest/bot/Bot.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "engine/core/Log.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "playtest/bot/Caster.h"
#include "playtest/bot/Market.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

// In simulated seconds: the bot decides about twice a second, and the battle runs on in between.
constexpr double kThinkingTime = 0.5;
// A player would have given up by then.
constexpr double kLongestBattle = 1500;
constexpr double kLongestWave = 600;
constexpr float kAlarmDistance = 6;

bool UnderPressure() {
  const Vec2 castle = Castle::instance->Owner().Position();
  return std::ranges::any_of(MissionManager::instance->allEnemies, [castle](const Handle<Enemy>& enemy) {
    return Distance(enemy->Position(), castle) < kAlarmDistance;
  });
}

bool Buy(const Purchase& purchase) {
  BuildManager& builder = *BuildManager::instance;
  Log::Info("Bot: {} {}", purchase.tile ? "builds" : "upgrades", purchase.kind->id);
  // No tile means an upgrade of the given tower. A tile means a new tower, and a tower named along
  // with it is removed before the new one is bought.
  if (!purchase.tile) return builder.BuyUpgrade(*purchase.tower);
  if (purchase.tower) builder.RemoveTower(*purchase.tower);
  Tower* tower = builder.BuyTower(*purchase.kind, *purchase.tile);
  // A purchase at level 2 is one tower and two upgrades. If the tower was not built, none are
  // tried. The result tells whether the tower stands, not whether the upgrades went through.
  for (int level = 0; tower && level < purchase.level; ++level) builder.BuyUpgrade(*tower);
  return tower != nullptr;
}

class Buyer {
 public:
  explicit Buyer(const TowerSetting* onlyKind) : onlyKind_(onlyKind) {}

  void Think() {
    const GameManager& battle = *GameManager::instance;
    // The market is kept from one thought to the next and built anew when the wave changes or
    // something has been bought, as its choices may no longer fit.
    if (wave_ != MissionManager::instance->wave) market_.reset();
    wave_ = MissionManager::instance->wave;
    while (!battle.IsOver()) {
      if (!market_) market_.emplace(onlyKind_);
      // Gold that lies idle before the first wave is of no use, so the bot spends it as if pressed.
      const std::optional<Purchase> purchase = market_->Choose(!battle.missionStarted || UnderPressure());
      // A failed purchase must end the loop as well: the market is unchanged, and the same choice
      // could come up without end.
      if (!purchase || !Buy(*purchase)) break;
      market_.reset();
    }
    if (UIManager::instance->sidePanelOpen) UIManager::instance->SwitchShowSidePanel();
  }

 private:
  const TowerSetting* onlyKind_;
  std::optional<Market> market_;
  int wave_ = 0;
};

// Skills are listed from the weakest to the strongest.
void LearnSkills() {
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    // Goes backwards, so the strongest skill has first call on whatever CanLearn requires. It is
    // asked again for each skill, as learning one may rule out the next.
    for (auto skill = tower->skillList.rbegin(); skill != tower->skillList.rend(); ++skill) {
      if (!tower->CanLearn(**skill)) continue;
      GameManager::instance->SelectTower(*tower);
      tower->LearnSkill(**skill);
    }
  }
}

void HurryIfTimed() {
  MissionManager& runner = *MissionManager::instance;
  // Calls the next wave early, but just in a timed mission, during the pause between waves, and
  // not before the first wave.
  if (CurrentMission().missionTimer && runner.waitWaveCoroutine && runner.wave > 0) runner.StartWave();
}

}  // namespace

bool PlayBattle(Playtest& game, const BotStyle& style) {
  const Handle<GameManager> battle = GameManager::instance;
  if (!battle) throw PlaytestError("no battle is loaded");
  Caster caster;
  Buyer buyer(style.onlyKind);
  const MissionManager& runner = *MissionManager::instance;
  double waveBegan = 0;
  for (double played = 0; !battle->IsOver() && played < kLongestBattle; played += kThinkingTime) {
    // Moves along during the pause, so the difference below measures the current wave alone. If
    // the pause ended at 40 s, the error comes once 640 s have passed.
    if (runner.waitWaveCoroutine) waveBegan = played;
    if (played - waveBegan > kLongestWave) throw PlaytestError("the wave does not end");
    // Runs frames of its own, and `played` does not count them.
    FollowTutorial(game);
    if (style.stopWhen && style.stopWhen()) return false;
    if (!style.idle) {
      buyer.Think();
      LearnSkills();
      caster.Think();
      HurryIfTimed();
    }
    battle->SetGameState(GameState::game);
    game.Wait(kThinkingTime);
  }
  Log::Info("Bot: {} waves in {} s, castle {}/{}", runner.wave, runner.curSeconds, Castle::instance->curHealth,
            Castle::instance->maxHealth);
  // A battle still undecided after 1500 s returns false, just like a lost one.
  return battle->gameState == GameState::win;
}

}  // namespace wk
