/*
 * Works on the battle loadout where the player's data keeps it: a list with one spell index per
 * slot, in which a negative number marks an empty slot. No state is held here, so each call reads
 * the list and the building levels afresh. Adding a spell goes through the queries for a free slot
 * and for spare spells, while removal just overwrites the slot.
 */
#include "castle/Loadout.h"

#include <algorithm>

#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"

namespace wk {

// A guild at level 0 opens two slots and level 1 opens three, until the size of the loadout caps
// the sum.
int OpenSpellSlots() {
  return std::min(DataManager::instance->BuildingLevel(kMageGuildIndex) + 2, DataManager::kSpellSlotCount);
}

const SpellSetting* SpellInSlot(int slot) {
  const int index = DataManager::instance->battleSpellList.at(slot);
  return index < 0 ? nullptr : DataManager::setting->spellSettingsDict.at(index);
}

std::optional<int> FreeSpellSlot() {
  for (int slot = 0; slot < OpenSpellSlots(); ++slot) {
    if (!SpellInSlot(slot)) return slot;
  }
  return std::nullopt;
}

std::vector<const SpellSetting*> SpareSpells() {
  const DataManager& data = *DataManager::instance;
  std::vector<const SpellSetting*> spells;
  for (const BuildScienceSetting* building : DataManager::setting->buildScienceSettings) {
    for (int level = 0; level <= data.Level(*building); ++level) {
      for (const BuildScienceLevelItem& item : building->buildScienceLevels.at(level).levelItemList) {
        // Two levels may unlock the same spell; only its first appearance counts.
        if (item.upType != BuildScienceUpType::unlock_spell || std::ranges::count(spells, item.spell)) continue;
        if (!std::ranges::count(data.battleSpellList, item.spell->spellIndex)) spells.push_back(item.spell);
      }
    }
  }
  return spells;
}

std::optional<int> PutInLoadout(const SpellSetting& spell) {
  const std::optional<int> slot = FreeSpellSlot();
  if (!slot || !std::ranges::count(SpareSpells(), &spell)) return std::nullopt;
  DataManager::instance->battleSpellList[*slot] = spell.spellIndex;
  return slot;
}

void TakeOutOfLoadout(int slot) { DataManager::instance->battleSpellList.at(slot) = DataManager::kNoSpell; }

}  // namespace wk
