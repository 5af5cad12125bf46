/*
 * Holds the castle's health, loses the game when it reaches 0 and shows a hit by sound, effect and
 * a shake. The maximum comes from the wall's level, the global mods and the mission. Start fills
 * the health up to it, and each change of the mods works it out anew.
 */
#include "battle/units/Castle.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/GameManager.h"
#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/HealthBar.h"
#include "engine/core/Time.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"

namespace wk {
namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeReach = 0.12f;
constexpr float kShakeRadiansPerSecond = 55;

}  // namespace

void Castle::OnEnable() { Listen(EventManager::OnChangeGlobalMods, &Castle::CheckGlobalMods); }

void Castle::Start() {
  maxHealth = FullHealth();
  // The maximum must be set first, as the gain is clamped to it. The castle is then full, so
  // CheckGlobalMods treats it as unhurt.
  ChangeLife(maxHealth);
  CheckGlobalMods();
}

// A wall that has not been built counts as its first level.
int Castle::FullHealth() const {
  const int level = std::max(DataManager::instance->Level(*castleWallSetting), 0);
  const int base = RoundToInt(castleWallSetting->buildScienceLevels.at(level).value + globalAddHealth);
  const MissionSetting& mission = CurrentMission();
  // A mod of 0 counts as unset. A wall of 20 with 5 added gives 25, and a mod of 2 makes that 50.
  // The floor of 1 keeps the life bar from dividing by 0.
  return std::max(mission.missionMods && mission.castleHealthMod != 0 ? base * mission.castleHealthMod : base, 1);
}

void Castle::CheckGlobalMods() {
  globalAddHealth = GlobalEffectManager::instance->Sum(GlobalModType::castle_health);
  // Read before the maximum moves: 20 of 20 becomes 25 of 25, while a hurt castle keeps its
  // points.
  const bool unhurt = curHealth == maxHealth;
  maxHealth = FullHealth();
  if (unhurt) curHealth = maxHealth;
  UpdateLifeBar();
  EventManager::OnChangeCastleHealth.Raise();
}

void Castle::ChangeLife(int value) {
  if (value >= 0 || !IsTestMission(CurrentMission())) DoChangeLife(value);
}

void Castle::DoChangeLife(int value) {
  curHealth = std::clamp(curHealth + value, 0, maxHealth);
  if (value < 0) ShowHurt();
  if (curHealth == 0) GameManager::instance->SetGameState(GameState::lose);
  UpdateLifeBar();
  EventManager::OnChangeCastleHealth.Raise();
}

void Castle::UpdateLifeBar() { lifeBar->fillAmount = Clamp01(static_cast<float>(curHealth) / maxHealth); }

void Castle::Select(bool select) { selectObject->SetActive(select); }

void Castle::SetCastleDirection() {
  for (int i = 0; i < std::ssize(castleSprites); ++i)
    castleSprites[i]->SetActive(i == static_cast<int>(castleDirection));
}

void Castle::ShowHurt() {
  AudioManager::instance->PlayEffectSound(hurtSound);
  PoolManager::GetObject(hurtEffect, Owner().Position());
  // A second shake would take the displaced picture for its rest and leave it shifted.
  if (!shake_) shake_ = StartRoutine(Shake());
}

Routine Castle::Shake() {
  const Handle<Object> picture = castleSprites.at(static_cast<std::size_t>(castleDirection));
  const float rest = picture->localPosition.x;
  // The swing fades over real time: after 0.2 s it reaches 0.06 at most.
  for (float time = 0; time < kShakeSeconds; time += Time::RealDelta()) {
    picture->localPosition.x =
        rest + std::sin(time * kShakeRadiansPerSecond) * Lerp(kShakeReach, 0.f, time / kShakeSeconds);
    co_await NextFrame();
  }
  picture->localPosition.x = rest;
}

}  // namespace wk
