/*
 * Spends mana when a monster comes close to the castle or the castle can take a repair. Think
 * finds the nearest such monster, walks the spell slots for one that is affordable and of use, and
 * hands it to Cast, which pays first and then aims. SpellManager holds the state of a cast in
 * progress, and Think does nothing while one is pending.
 */
#include "playtest/bot/Caster.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace wk {
namespace {

constexpr float kLastDitch = 5.5f;
constexpr double kRestSeconds = 2.5;

// The monster nearest to the castle, if it is too near.
Enemy* Threat() {
  Enemy* threat = nullptr;
  float nearest = kLastDitch;
  for (const Handle<Enemy>& enemy : MissionManager::instance->allEnemies) {
    const float distance = Distance(enemy->Position(), Castle::instance->Owner().Position());
    // The bound shrinks with each match, so the last one kept is the nearest.
    if (!enemy->OnField() || distance >= nearest) continue;
    threat = enemy.Get();
    nearest = distance;
  }
  return threat;
}

bool IsOfUse(const SpellSetting& spell, const Enemy* threat) {
  int repair = 0;
  for (const SpellAction& action : spell.finishSpellActionList) repair += action.addHealth;
  // Repairs need no threat, but wait until none of the health is wasted: 5 points on a maximum of
  // 20 need the castle at 15 or less.
  if (repair > 0) return Castle::instance->curHealth + repair <= Castle::instance->maxHealth;
  if (!threat || threat->setting->element == spell.element) return false;
  return spell.spellControlType == SpellControlType::no_aim ||
         SpellManager::instance->Reaches(spell, threat->Position());
}

}  // namespace

void Cast(const SpellSetting& spell, Enemy* target) {
  Log::Info("Bot: casts {}", spell.id);
  SpellManager& spells = *SpellManager::instance;
  spells.BuyCast(spell);
  if (spell.spellControlType == SpellControlType::mob) {
    spells.CastOn(*target);
  } else if (spells.isCast) {
    spells.AimAt(target->Position());
    spells.CastAtAim();
  }
}

void Caster::Think() {
  const SpellManager& spells = *SpellManager::instance;
  if (!GameManager::instance->IsPlaying() || spells.isCast || Time::Now() < restsUntil_) return;
  Enemy* threat = Threat();
  const int slots = std::min(SpellManager::UsableSlots(), static_cast<int>(spells.spellList.size()));
  for (int tried = 0; tried < slots; ++tried) {
    // The counter moves on past refused spells too, so the next search starts after the last one
    // tried.
    const SpellSetting& spell = *spells.spellList[nextSlot_++ % slots];
    if (!spells.CanAfford(spell) || !IsOfUse(spell, threat)) continue;
    Cast(spell, threat);
    restsUntil_ = Time::Now() + kRestSeconds;
    return;
  }
}

}  // namespace wk
