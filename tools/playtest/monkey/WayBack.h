#pragma once

namespace wk {

class Hand;
class Playtest;

// Goes to the main menu and closes all its windows, by taps alone, as a player who has lost their way would. Throws
// PlaytestError, with what is on the screen, when it cannot.
void FindWayBack(Playtest& game, Hand& hand);

}  // namespace wk
