#pragma once

#include <string>

// Short cuts that change the account itself, through the backend.
namespace wk {

class Playtest;

// Makes a new account that of a player who has won so many missions: past the opening lessons, rich, and with a
// castle and an academy that have come as far as the campaign has. The game is started again.
void AdvanceAccount(Playtest& game, int missionsWon);

// Raises the energy cap by one and waits for the answer. Returns "mark ACCOUNT CAP". Requests leave in order and
// nothing lowers the cap, so whoever finds it as high later knows that everything before the mark has been kept.
std::string MarkAccount(Playtest& game);

}  // namespace wk
