#pragma once

#include <optional>
#include <vector>

#include "state/config/Records.h"

// The spells that are taken into battle, apart from any window.
namespace wk {

// As many as the mage guild has opened.
int OpenSpellSlots();
// Null for an empty slot.
const SpellSetting* SpellInSlot(int slot);
std::optional<int> FreeSpellSlot();
// Those that the castle has unlocked and that are in no slot, in the order of its buildings.
std::vector<const SpellSetting*> SpareSpells();

// Puts a spare spell into the first free slot, which is returned; otherwise nothing happens.
std::optional<int> PutInLoadout(const SpellSetting& spell);
void TakeOutOfLoadout(int slot);

}  // namespace wk
