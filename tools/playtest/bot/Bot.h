#pragma once

#include <functional>

namespace wk {

class Playtest;

struct TowerSetting;

struct BotStyle {
  bool idle = false;  // builds and casts nothing
  // Once this kind is open, the bot builds no other, except what an objective asks for.
  const TowerSetting* onlyKind = nullptr;
  // Leaves the battle running once this holds.
  std::function<bool()> stopWhen = {};
};

// Plays the loaded battle to its end, by the rules and through the operations behind the panels. True for a win.
// It gives up after 25 minutes. Throws PlaytestError when there is no battle, or when a wave hangs.
bool PlayBattle(Playtest& game, const BotStyle& style = {});

}  // namespace wk
