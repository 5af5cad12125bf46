#pragma once

#include <iosfwd>

namespace wk {

class Playtest;

// Plays at random: taps, drags, keys, waits, focus changes and restarts, aimed mostly at controls. Throws PlaytestError
// at an uncaught error, a negative balance, a refused request, progress that a restart loses, or a place from which it
// cannot find the way back to the menu. The game's seed decides what it does.
void PlayAtRandom(Playtest& game, int actions, std::ostream& output);

}  // namespace wk
