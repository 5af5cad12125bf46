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
#include "playtest/bot/Purchases.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

constexpr double kThinkingTime = 0.5;
constexpr double kLongestBattle = 3600;
constexpr float kAlarmDistance = 6;

bool UnderPressure() {
  const Vec2 castle = Castle::instance->Owner().Position();
  return std::ranges::any_of(MissionManager::instance->allEnemies, [castle](const Handle<Enemy>& enemy) {
    return Distance(enemy->Position(), castle) < kAlarmDistance;
  });
}

bool Buy(const Purchase& purchase) {
  BuildManager& builder = *BuildManager::instance;
  Log::Info("Bot: {} {}", purchase.tower ? "upgrades" : "builds", purchase.kind->id);
  return purchase.tower ? builder.BuyUpgrade(*purchase.tower)
                        : builder.BuyTower(*purchase.kind, *purchase.tile) != nullptr;
}

// Gold that lies idle before the first wave is of no use, so the bot spends it as if pressed.
void Spend(const BotStyle& style) {
  while (!GameManager::instance->IsOver()) {
    const std::optional<Purchase> purchase =
        ChoosePurchase(!GameManager::instance->missionStarted || UnderPressure(), style.onlyKind);
    if (!purchase || !Buy(*purchase)) break;
  }
  if (UIManager::instance->sidePanelOpen) UIManager::instance->SwitchShowSidePanel();
}

// Skills are listed from the weakest to the strongest.
void LearnSkills() {
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    for (auto skill = tower->skillList.rbegin(); skill != tower->skillList.rend(); ++skill) {
      if (!tower->CanLearn(**skill)) continue;
      GameManager::instance->SelectTower(*tower);
      tower->LearnSkill(**skill);
    }
  }
}

void HurryIfTimed() {
  MissionManager& runner = *MissionManager::instance;
  if (CurrentMission().missionTimer && runner.waitWaveCoroutine && runner.wave > 0) runner.StartWave();
}

}  // namespace

bool PlayBattle(Playtest& game, const BotStyle& style) {
  const Handle<GameManager> battle = GameManager::instance;
  if (!battle) throw PlaytestError("no battle is loaded");
  Caster caster;
  Resource poolWhenLastThought;
  for (double played = 0; !battle->IsOver(); played += kThinkingTime) {
    if (played > kLongestBattle) throw PlaytestError("the battle does not end");
    FollowTutorial(game);
    if (!style.idle) {
      const Resource& pool = DataManager::instance->resourcesForMission;
      if (pool != poolWhenLastThought) Spend(style);
      poolWhenLastThought = pool;
      LearnSkills();
      caster.Think();
      HurryIfTimed();
    }
    battle->SetGameState(GameState::game);
    game.Wait(kThinkingTime);
  }
  const MissionManager& runner = *MissionManager::instance;
  Log::Info("Bot: {} waves in {} s, castle {}/{}", runner.wave, runner.curSeconds, Castle::instance->curHealth,
            Castle::instance->maxHealth);
  return battle->gameState == GameState::win;
}

}  // namespace wk
