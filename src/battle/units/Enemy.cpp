/*
 * Readies a pooled enemy for the field, works out its health and modifiers and looks after its bar
 * and walking sound. InitEnemy wipes what the last use left behind and needs the castle to exist.
 * Global mods are taken in there and again whenever they change. ResumeSound asks the AudioManager
 * for leave to play, and PauseSound hands that leave back.
 */
#include "battle/units/Enemy.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/Castle.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/HealthBar.h"
#include "engine/animation/Skeleton.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

const MobAbilityClass Enemy::kNoAbility;

void Enemy::Awake() { feet->onEnter.Add(this, &Enemy::OnCastleContact); }

void Enemy::OnEnable() {
  Listen(EventManager::OnLose, &Enemy::StopMove);
  Listen(EventManager::OnWin, &Enemy::StopMove);
  Listen(EventManager::OnRemoveTower, &Enemy::CheckRemovedTower);
  for (auto* halt : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd, &EventManager::OnPause}) {
    Listen(*halt, &Enemy::PauseSound);
  }
  Listen(EventManager::OnGame, &Enemy::ResumeSound);
  Listen(EventManager::OnChangeGlobalMods, &Enemy::SetupEffectsWithGlobalMods);
}

void Enemy::OnDisable() { PauseSound(); }

void Enemy::InitEnemy(int firstWaypoint) {
  ++life;
  dead = attacked = atCastle_ = isMoveBack = false;
  waypointIndex = firstWaypoint;
  castle = Castle::instance->Owner();
  distanceToCastle = kUnknownDistance;
  hitTower = tickTower = nullptr;

  healthModValue = speedModValue = 1;
  tickDamageValue = 0;
  tickDamageCount = 0;
  savedMaxSpeed = curMoveSpeed;
  healthModList.clear();
  speedModList.clear();
  tickDamageList.clear();
  modLooks_.fill(ModEffectType::none);

  // Marks the enemy as unhurt, whatever its last use left, so that the next call lifts its health
  // along with the new maximum.
  curHealth = maxHealth;
  SetupEffectsWithGlobalMods();

  SetHidden(false);
  HideBarAndIcons();
  effect->Clear();
  collider->SetEnabled(true);
  feet->SetEnabled(true);
  parent->localPosition = parentOffset;
  wobble_ = Wobble(parentOffset, setting->randMoveRadius, setting->randMoveSpeed);
  spineFront->Clear();
  spineBack->Clear();
  ShowView(true);
  SetViewDirection();
  SortByHeight();

  source->SetClip(setting->walkSound);
  // The clip must be set by now, since leave to play is asked for by clip.
  ResumeSound();
  SetUpAbilities();
}

float Enemy::FullHealth() const {
  const DataManager& data = *DataManager::instance;
  // A health of 100 at a difficulty of 1.5 and a healthMult of 1.2 gives 180; a mission's
  // enemyHealthMod of 2 makes it 360.
  const float health =
      setting->health * DataManager::setting->difficultyDatas.at(data.curDifficulty).enemyHealthMultiplier * healthMult;
  return data.curMissionSetting->missionMods ? health * data.curMissionSetting->enemyHealthMod : health;
}

void Enemy::SetupEffectsWithGlobalMods() {
  // Starts from neutral values, because this runs at each change of the mods and would otherwise
  // count the earlier ones again.
  speedMult = healthMult = 1;
  evasionAdd = reviveAdd = 0;
  effectMultDict.fill(1);
  const GlobalEffectManager& mods = *GlobalEffectManager::instance;
  for (const auto* mod : mods.Mods(GlobalModType::effect)) {
    effectMultDict[static_cast<std::size_t>(mod->modEffect)] *= mod->value;
  }
  for (const auto* mod : mods.Mods(GlobalModType::enemy)) {
    if (mod->needEnemyElement && mod->element != setting->element) continue;
    switch (mod->enemyEffect) {
      case EnemyStat::speed: speedMult *= mod->value; break;
      case EnemyStat::health: healthMult *= mod->value; break;
      // Held at 0 after each mod and not just at the end, so their order counts: -0.2 and then 0.3
      // give 0.3, but 0.3 and then -0.2 give 0.1.
      case EnemyStat::evasion: evasionAdd = std::max(evasionAdd + mod->value, 0.f); break;
      case EnemyStat::revive: reviveAdd = std::max(reviveAdd + mod->value, 0.f); break;
    }
  }

  // Compared before the maximum moves: 100 of 100 becomes 120 of 120, while 60 of 100 becomes 60
  // of 120.
  const bool unhurt = curHealth == maxHealth;
  savedMaxHealth = FullHealth();
  maxHealth = ModdedMaxHealth();
  if (unhurt) curHealth = maxHealth;
  UpdateHealthBar();
}

void Enemy::ResetEnemy() {
  isMoveBack = false;
  isChildMob = false;
  spineFront->color = spineBack->color = Color{};
  PauseSound();
  ShowSelection(false);
}

void Enemy::ReturnToPool() { Owner().Require<PoolObject>().ReturnToPool(); }

void Enemy::SetHidden(bool hidden) {
  canMove = !hidden;
  // An enemy with `attacked` set stays out of sight even when it is unhidden, which is why
  // InitEnemy clears the flag first.
  const bool shown = !hidden && !attacked;
  parent->SetActive(shown);
  canvas->SetActive(shown);
}

void Enemy::UpdateHealthBar() {
  healthBarFill->fillAmount = Clamp01(curHealth / maxHealth);
  healthBarFill->color = HealthBarColor();
}

Color Enemy::HealthBarColor() const {
  // Two blends that meet in orange at 0.5: 0.75 lies midway to green, 0.35 about midway to red,
  // and 0.2 is red.
  const float fill = curHealth / maxHealth;
  return fill > 0.5f ? Lerp(heathOrange, heathGreen, (fill - 0.5f) * 2)
                     : Lerp(heathRed, heathOrange, (fill - 0.2f) * 3.33f);
}

void Enemy::HideBarAndIcons() {
  healthBarFill->SetEnabled(false);
  HideAllIcons();
}

void Enemy::PauseSound() {
  // Several events, the disabling and the reset may each come here; the exchange sees to it that
  // the leave is handed back once.
  if (!std::exchange(holdsWalkSound_, false)) return;
  if (AudioManager::instance) AudioManager::instance->RemoveWalkSound(source->Clip());
  source->Pause();
}

void Enemy::ResumeSound() {
  // An enemy that already holds its leave does not ask again, so OnGame after InitEnemy does not
  // count it twice.
  if (holdsWalkSound_ || !OnField() || !GameManager::instance->IsPlaying()) return;
  holdsWalkSound_ = AudioManager::instance->CanPlayEnemyWalkSound(source->Clip());
  // When refused, it stays silent until the next call, such as the next OnGame.
  if (!holdsWalkSound_) return;
  source->SetVolume(DataManager::instance->settingData.effectVolume);
  source->Play();
}

}  // namespace wk
