#pragma once

#include <map>
#include <string>

// What must hold however the game is played. Both throw PlaytestError.
namespace wk {

// No balance is negative, and the backend has refused nothing.
void CheckState();

// What the player has earned and that no passing of time changes, by name.
using Earnings = std::map<std::string, int>;
Earnings PresentEarnings();
void CheckEarningsAre(const Earnings& expected);

}  // namespace wk
