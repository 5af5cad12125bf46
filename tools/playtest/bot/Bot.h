#pragma once

namespace wk {

class Playtest;

enum class BotStyle {
  playing,
  idle,  // builds and casts nothing
};

// Plays the loaded battle to its end, by the rules and through the operations behind the panels. True for a win.
// Throws PlaytestError when there is no battle, or when it goes on for an hour.
bool PlayBattle(Playtest& game, BotStyle style = BotStyle::playing);

}  // namespace wk
