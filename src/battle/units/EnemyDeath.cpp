/*
 * Takes an enemy from its last blow to the pool. Death stops what the enemy was doing and starts
 * DeathCor, which pays the reward, tells the listeners and quits combat before it waits for the
 * fall. After the fall the enemy either revives as a new spawn or carries out its last abilities,
 * leaves a blood spot and fades. Both ways end with a reset and the return to the pool.
 */
#include "battle/flow/GameManager.h"
#include "battle/flow/ResourceHint.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/PercentChance.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// The living walk over the dead.
constexpr int kCorpseOrder = -10000;
// The corpse vanishes from this opacity, not from zero.
constexpr float kFadedAlpha = 0.2f;
constexpr float kSpotScalePerWidth = 0.3f;

// The hints fan out, gold first.
void ShowRewardHints(const TemplateName& pool, Vec2 position, const Resource& reward,
                     const std::vector<const TileObject*>& deposits) {
  const int count = static_cast<int>(deposits.size()) + 1;
  for (int k = 0; k < count; ++k) {
    const ResourceType material = k == 0 ? ResourceType::gold : ToMaterial(deposits[k - 1]->resourceType);
    Object* hint = PoolManager::GetObject(pool, position);
    if (!hint) return;
    // Rounded to one decimal for display only: 2.46 becomes 24.6, then 25, then 2.5.
    const float amount = static_cast<float>(RoundToInt(reward[material] * 10)) / 10;
    const float angle = count == 1 ? 0 : 25.f * k - 12.5f * count;
    hint->Require<ResourceHint>().SetHint(DataManager::setting->resourceDatas[material].icon, amount, angle,
                                          0.8f + 0.4f * k);
  }
}

}  // namespace

void Enemy::Death(bool byTick, bool sound) {
  if (!OnField()) return;
  // The order matters: stopping first ends attacks and timed effects but spares the death routine
  // started next.
  StopAllRoutines();
  StartRoutine(DeathCor(byTick, sound));
}

// What the dead and those who have struck the castle have in common.
void Enemy::QuitCombat() {
  canMove = false;
  HideBarAndIcons();
  ShowSelection(false);
  PauseSound();
  effect->DisableIdleEffect();
  effect->ShowProtection(false);
  collider->SetEnabled(false);
  feet->SetEnabled(false);
}

Routine Enemy::DeathCor(bool byTick, bool sound) {
  const bool explodes = areaAttackAbility != &kNoAbility;
  // Set before the reward and the event, so that whoever asks OnField() from there on gets false
  // and further damage is ignored.
  dead = true;
  ShownView().sortingOrder += kCorpseOrder;
  effect->PlayEffect(EnemyEffect::EffectType::death);
  SetAnimation(AnimationType::death);
  if (sound) AudioManager::instance->PlayEffectSound(setting->deathSound);
  // Reward and event do not wait for the fall, so an enemy that revives afterwards has already
  // paid and been reported dead.
  GiveReward(byTick);
  EventManager::OnEnemyDeath.Raise(*this);
  QuitCombat();
  if (explodes) effect->PlayEffect(EnemyEffect::EffectType::attackOnDeath);
  const float fall = ShownView().Length("death");
  co_await Seconds(fall);

  // The bonus is added to the kind's own chance: 0 and 10 still give a roll at 10. A revival skips
  // the spawn, the blast, the blood spot and the fade below.
  if (const float chance = reviveAbility->reviveChance + reviveAdd; chance > 0 && RollPercent(chance)) {
    Revive();
    co_return;
  }
  if (SpawnsOn(SpawnTrigger::on_death)) SpawnEnemy(*spawnMobAbility);
  if (explodes) AttackCastleOnArea(areaAttackAbility->attackRaduis);
  SpawnBloodSpot();

  // Progress grows by the seconds passed, so the fade takes about one second; halfway the alpha is
  // 0.6.
  for (float progress = 0; progress < 1; progress += Time::Delta()) {
    ShownView().color.a = Lerp(1.f, kFadedAlpha, progress);
    co_await NextFrame();
  }
  ResetEnemy();
  ReturnToPool();
}

void Enemy::GiveReward(bool byTick) {
  if (isChildMob) return;
  Resource reward;
  reward.gold = setting->reward;
  std::vector<const TileObject*> deposits;
  // A death by tick credits the tower behind the tick damage, any other the last one to hit. With
  // no tower there is only the base gold.
  if (Tower* tower = (byTick ? tickTower : hitTower).Get()) {
    deposits = tower->MinedTiles();
    reward.gold *= tower->IncomeMult();
    for (const TileObject* tile : deposits) reward[ToMaterial(tile->resourceType)] = tower->MineYield(*tile);
    // Experience and points use the base reward: a reward of 10 with an income factor of 1.5 pays
    // 15 gold but gives 10 of each.
    tower->AddExperience(setting->reward);
    GameManager::instance->curMissionPoints += setting->reward;
  }
  if (DataManager::instance->settingData.battleIndicatorsOn)
    ShowRewardHints(resourceHint, Position(), reward, deposits);
  ResourceManager::instance->AddMissionResources(reward, true);
}

// A kind without the ability, raised by the weather, has no effect of its own.
void Enemy::Revive() {
  const TemplateName& shown = reviveAbility->abilityEffect.empty() ? reviveEffect : reviveAbility->abilityEffect;
  // The spawner is handed this enemy to place the new one, so the reset has to wait until after
  // the call.
  spawner->DoSpawnEnemyOnEnemyPosition({0, 0}, setting->prefab, shown, *this);
  AudioManager::instance->PlayEffectSound(DataManager::setting->effectSound.reviveSound);
  ResetEnemy();
  ReturnToPool();
}

void Enemy::SpawnBloodSpot() {
  if (setting->deathEffect.empty()) return;
  RandomSource& looks = Random::Looks();
  // Taking off the body's resting offset brings the spot from the body down to where the enemy
  // stands.
  Object* spot = PoolManager::GetObject(looks.Pick(setting->deathEffect), parent->Position() - parentOffset);
  if (!spot) return;
  spot->localRotation = looks.Range(-10.f, 10.f);
  // The scale follows the collider's full width: a half size of 0.5 gives a width of 1 and a scale
  // from 0.24 to 0.36.
  spot->localScale = Vec2(looks.Range(0.8f, 1.2f) * kSpotScalePerWidth * collider->outline.halfSize.x * 2);
  Skeleton& stain = spot->Require<Skeleton>();
  stain.color = DataManager::setting->elementBloodColor[setting->element].WithAlpha(stain.color.a);
  stain.Play("spot");
}

}  // namespace wk
