/*
 * Keeps three lasting effects on an enemy: lowered maximum health, lowered speed and damage per
 * second. ApplyMod picks the method for the kind, which refuses a weaker effect than the one in
 * force, stores the new strength, replaces the running timer and shows the look and icon. An
 * effect with `start` set is a tower's aura and counts as endless; the others run out in a
 * coroutine. When one runs out, EndMod clears its look and calls CheckMod, which lets a waiting
 * aura take over.
 */
#include <algorithm>

#include "battle/units/Enemy.h"
#include "battle/units/EnemyEffect.h"
#include "battle/units/Tower.h"
#include "engine/render/SpriteRenderer.h"

namespace wk {
namespace {

// The seconds, or ticks, of an aura.
constexpr int kEndless = 999999;
// However strong a curse, only damage kills.
constexpr float kLeastMaxHealth = 0.01f;
constexpr float kIconSpacing = 0.48f;

}  // namespace

void Enemy::ApplyMod(ModType type, bool start, float value, float duration, ModEffectType modEffectType,
                     Element attackElement) {
  switch (type) {
    case ModType::health_mod: return ModHealth(start, value, duration, modEffectType, attackElement);
    case ModType::speed_mod: return ModSpeed(start, value, duration, modEffectType, attackElement);
    case ModType::tick_damage: return TickDamage(start, value, duration, modEffectType, attackElement);
  }
}

float Enemy::ModdedMaxHealth() const {
  // The loss is a share of the kind's basic health, not of this enemy's own maximum. With
  // savedMaxHealth 150, basic health 100 and a modifier of 0.7 the result is 150 + (70 - 100) =
  // 120.
  return std::max(savedMaxHealth + (setting->health * healthModValue - setting->health), kLeastMaxHealth);
}

void Enemy::ModHealth(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement) {
  // A smaller value is a stronger curse, and 1 means none. An equal value passes, so the same
  // curse can renew its duration.
  if (Ignores(attackElement) || value > healthModValue) return;
  healthModValue = value;
  maxHealth = ModdedMaxHealth();
  curHealth = std::min(curHealth, maxHealth);
  UpdateHealthBar();

  if (start) duration = kEndless;
  // The old timer has to go even when an aura takes over, or it would end the new effect at the
  // old one's time.
  modHealthCoroutine.Stop();
  if (!start) modHealthCoroutine = StartRoutine(ModHealthCor(duration));
  ShowMod(ModType::health_mod, modEffectType, duration);
}

Routine Enemy::ModHealthCor(float duration) {
  co_await Seconds(duration);
  // The value goes back to 1 before EndMod, because CheckMod compares the auras with it. Current
  // health stays where the curse cut it; only the maximum returns.
  healthModValue = 1;
  maxHealth = savedMaxHealth;
  UpdateHealthBar();
  // This stays the last step, since CheckMod may start an aura, which stops this very coroutine's
  // handle.
  EndMod(ModType::health_mod);
}

void Enemy::ModSpeed(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement) {
  if (Ignores(attackElement) || value > speedModValue) return;
  speedModValue = value;
  curMoveSpeed = savedMaxSpeed * value;

  if (start) duration = kEndless;
  modSpeedCoroutine.Stop();
  if (!start) modSpeedCoroutine = StartRoutine(ModSpeedCor(duration));
  ShowMod(ModType::speed_mod, modEffectType, duration);
}

Routine Enemy::ModSpeedCor(float duration) {
  co_await Seconds(duration);
  speedModValue = 1;
  curMoveSpeed = savedMaxSpeed;
  EndMod(ModType::speed_mod);
}

void Enemy::TickDamage(bool start, float value, float duration, ModEffectType modEffectType, Element attackElement) {
  // Here a larger value is stronger, the reverse of the health and speed modifiers, and 0 means
  // none.
  if (Ignores(attackElement) || value < tickDamageValue) return;
  tickDamageValue = value;
  // Fractions of a second are dropped: 3.7 gives three ticks, and 0.5 gives none, so the effect
  // ends at once below.
  tickDamageCount = start ? kEndless : static_cast<int>(duration);
  tickDamageCoroutine.Stop();
  poisonIcon->Require<SpriteRenderer>().sprite = modEffectType == ModEffectType::burn ? burnSprite : poisonSprite;
  ShowMod(ModType::tick_damage, modEffectType, static_cast<float>(tickDamageCount));
  if (tickDamageCount > 0) {
    tickDamageCoroutine = StartRoutine(TickDamageCor(value));
  } else {
    EndTicks();
  }
}

Routine Enemy::TickDamageCor(float damage) {
  for (; tickDamageCount > 0; --tickDamageCount) {
    // The wait precedes the damage, so three ticks land after one, two and three seconds.
    co_await Seconds(1);
    ChangeLife(-damage, true, nullptr, false, false, Element::none, 1);
    // A dead enemy skips EndTicks, so no aura is applied to it from here.
    if (dead) co_return;
  }
  EndTicks();
}

void Enemy::EndTicks() {
  // Cleared before EndMod; otherwise an aura weaker than the poison that has just ended could not
  // take over in CheckMod.
  tickDamageValue = 0;
  EndMod(ModType::tick_damage);
}

void Enemy::ShowMod(ModType type, ModEffectType look, float duration) {
  SetLook(type, look);
  effect->PlayModEffect(look, duration);
  ShowModIcon(true, type);
}

void Enemy::EndMod(ModType type) {
  SetLook(type, ModEffectType::none);
  ShowModIcon(false, type);
  CheckMod();
}

// The look of a replaced effect goes with it, unless an effect of another kind shares it.
void Enemy::SetLook(ModType type, ModEffectType look) {
  // Each kind of effect has one slot. The new look is stored before the count, so renewing an
  // effect with the same look finds it still in use and does not stop it.
  const ModEffectType before = std::exchange(modLooks_.at(static_cast<std::size_t>(type)), look);
  if (std::ranges::count(modLooks_, before) == 0) effect->StopModEffect(before);
}

std::vector<Handle<Tower>>& Enemy::ModList(ModType type) {
  return type == ModType::health_mod ? healthModList : type == ModType::speed_mod ? speedModList : tickDamageList;
}

// Not the strongest: the last one whose raw power beats what is in force.
Tower* Enemy::ChooseAura(ModType type, float inForce) {
  // With 1 in force and slowing auras of 0.5 and then 0.8, both beat 1 and the later 0.8 is
  // returned.
  Tower* chosen = nullptr;
  for (const Handle<Tower>& tower : ModList(type)) {
    if (!tower) continue;
    const float power = tower->setting->modEffectDict.at(type).modPower.at(tower->level);
    if (type == ModType::tick_damage ? power > inForce : power < inForce) chosen = tower.Get();
  }
  return chosen;
}

void Enemy::CheckMod() {
  if (!OnField()) return;
  const auto applyAura = [this](ModType type, float inForce) {
    Tower* tower = ChooseAura(type, inForce);
    // The duration of 0 is ignored, because `start` makes the effect endless.
    if (tower) ApplyMod(type, true, tower->AuraPower(), 0, tower->setting->modEffect, tower->setting->element);
    return tower;
  };
  applyAura(ModType::health_mod, healthModValue);
  applyAura(ModType::speed_mod, speedModValue);
  // A tower whose aura is still ticking keeps its claim on the kill.
  Tower* poisoner = applyAura(ModType::tick_damage, tickDamageValue);
  // A null poisoner may just mean that no aura beats the one in force, so tickTower is cleared
  // only when it has left the list.
  if (poisoner || std::ranges::count(tickDamageList, tickTower) == 0) tickTower = poisoner;
}

void Enemy::CheckRemovedTower(Tower& tower) {
  // The tower leaves the lists before CheckMod runs, so its aura cannot be chosen again.
  for (auto* towers : {&healthModList, &speedModList, &tickDamageList}) std::erase(*towers, &tower);
  CheckMod();
}

void Enemy::ShowModIcon(bool show, ModType type) {
  Object& icon = *(type == ModType::health_mod ? healthIcon : type == ModType::speed_mod ? slowIcon : poisonIcon);
  icon.SetActive(show);
  if (show) icon.SetSiblingIndex(0);

  const auto& row = icon.Parent()->Children();
  const auto shown = static_cast<float>(std::ranges::count_if(row, [](auto& each) { return each->ActiveSelf(); }));
  // Centres the visible icons on their parent: two stand at -0.24 and 0.24, three at -0.48, 0 and
  // 0.48. Hidden ones take up no place.
  float x = -kIconSpacing * (shown - 1) / 2;
  for (const auto& each : row) {
    if (each->ActiveSelf()) each->localPosition.x = std::exchange(x, x + kIconSpacing);
  }
}

void Enemy::HideAllIcons() {
  for (const Handle<Object>& icon : {healthIcon, slowIcon, poisonIcon}) icon->SetActive(false);
}

}  // namespace wk
