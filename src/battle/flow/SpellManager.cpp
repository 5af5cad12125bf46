/*
 * Keeps the battle's mana and spell list and turns a purchase into an aim and then a cast. BuyCast
 * starts the aim and takes the mana; the aim, or StartSpellAim itself for a spell without one,
 * ends in DoCastSpell. `isCast` allows one aim at a time.
 */
#include "battle/flow/SpellManager.h"

#include <algorithm>

#include "battle/flow/GlobalEffectManager.h"
#include "battle/flow/Spell.h"
#include "castle/ScienceMultipliers.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {

void SpellManager::OnEnable() {
  Listen(EventManager::OnChangeGlobalMods, &SpellManager::CheckGlobalMods);
  for (auto* ending : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd}) {
    Listen(*ending, &SpellManager::DropAim);
  }
}

void SpellManager::Start() {
  maxMana = DataManager::setting->maxMana;
  // The event reports only changes, so the starting value is fetched here.
  CheckGlobalMods();
  curMana = ManaCap();
  SetBattleSpells();
}

void SpellManager::SetBattleSpells() {
  spellList.clear();
  const auto& spells = DataManager::setting->spellSettingsDict;
  for (const int index : DataManager::instance->battleSpellList) {
    const auto found = spells.find(index);
    // Unknown indices and repeated spells are dropped; the rest keep their order.
    if (found != spells.end() && std::ranges::count(spellList, found->second) == 0) spellList.push_back(found->second);
  }
}

void SpellManager::CheckGlobalMods() { globalSpellMod = GlobalEffectManager::instance->Product(GlobalModType::spell); }

int SpellManager::UsableSlots() {
  const int guildLevel = DataManager::instance->BuildingLevel(kMageGuildIndex);
  // A negative level gives no slots, level 0 gives two and level 1 three.
  return guildLevel < 0 ? 0 : guildLevel + 2;
}

int SpellManager::ManaCap() {
  return RoundToInt(ScienceMultipliers::instance->manapulMult * DataManager::setting->maxMana);
}

int SpellManager::Cost(const SpellSetting& spell) {
  return RoundToInt(ScienceMultipliers::instance->SpellManacostMult(spell) * spell.manacost);
}

bool SpellManager::BuyCast(const SpellSetting& spell) {
  if (isCast) return false;
  StartSpellAim(spell);
  // Paid when the aim starts, not when the spell lands. Test missions charge nothing.
  if (!IsTestMission(CurrentMission())) curMana -= Cost(spell);
  return true;
}

void SpellManager::DoCastSpell(const SpellSetting& spell) {
  isCast = false;
  curSpellSetting = &spell;
  Handle<Spell>& object = spellDict[&spell];
  // One Spell serves all casts of a setting.
  if (!object) object = prefabOf(spell).Instantiate<Spell>(Owner());
  object->CastSpell();
}

}  // namespace wk
