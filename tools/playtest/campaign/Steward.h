#pragma once

#include <optional>
#include <string>

#include "state/config/Records.h"

// What the bot does in the castle between battles, through the operations behind the windows.
namespace wk {

// Sets the free builders and scientists to the most useful work that the balance pays for.
void KeepWorkersBusy();
// Starts the next step towards a first level of that building, if it can.
void WorkTowards(const BuildScienceSetting& building);
// Nothing when no work is under way.
std::optional<int> SecondsUntilWorkerIsFree();
// The levels reached, of those that there are.
std::string CastleText();

// Takes the dearest spells, which are the strongest.
void FillSpellLoadout();

}  // namespace wk
