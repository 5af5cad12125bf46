#pragma once

#include <vector>

#include "state/config/BattleKinds.h"
#include "state/config/Names.h"
#include "state/config/Records.h"

namespace wk {

enum class SpellControlType { point, line, mob, no_aim, tower };

// One thing that a spell does to what it touches.
struct SpellAction {
  enum class SpellActionType { once_damage, mod, add_castle_health, send_enemy_back };

  SpellActionType spellActionType = SpellActionType::once_damage;
  float damage = 0;
  int addHealth = 0;
  float sendBackDuration = 0;
  ModType modType = ModType::health_mod;
  float modPower = 0;
  float modDuration = 0;
};

// One spell.
struct SpellSetting : Identified {
  std::string spellName_key;  // "Spells"
  std::string spellDescription_key;
  int spellIndex = 0;  // what the loadout stores
  SpriteName spellIcon;
  SpriteName spellFrame;
  TemplateName spellPrefab;  // the id unless stated
  Element element = Element::none;
  float oppositeElementMult = 1;  // shown by the magic panel
  SpellControlType spellControlType = SpellControlType::point;
  int manacost = 0;

  float distance = 0;  // above 0 the projectile flies to the aim point
  float areaRadius = 0;
  float speed = 0;  // 0 jumps
  float finishActionDelay = 0;
  float finishActionDuration = 0;
  float showVisualEffectDelay = 0;
  int targetCount = 0;             // above 0, a chain
  float nextTargetDamageMult = 0;  // above 0, the factor for each enemy already hit
  std::vector<SpellAction> moveSpellActionList;
  std::vector<SpellAction> finishSpellActionList;

  std::vector<const ScienceSetting*> scienceSettings;  // research that strengthens it
  std::vector<const ScienceSetting*> manacostReduceSciences;

  ModEffectType onEnemyEffect = ModEffectType::none;
  bool mustRotateEffect = false;
  bool mustRotateProjectile = false;
  bool mustMoveEffectOnPosition = false;
  TemplateName startEffect;
  TemplateName flyEffect;
  TemplateName hitEffect;
  SoundName startSound;
  SoundName finishSound;
};

}  // namespace wk
