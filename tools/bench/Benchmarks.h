#pragma once

#include <string>

#include "app/Game.h"

// Each prints what it sees and returns its one main figure. docs/performance.md has the goals.
namespace wk {

// The engine alone under a battle's load: `walkers` objects on a path, and towers that track and shoot them.
// Milliseconds a frame.
double BenchCrowd(int walkers);

// A real battle with so many enemies alive. Milliseconds a frame for the game's step, and for building the draw list.
double BenchBattle(const Game::Options& options, int enemies);
double BenchDrawList(const Game::Options& options, int enemies);

// The most megabytes resident after any of so many battles, which are drawn in a window.
double BenchMemory(const Game::Options& options, int battles);

// A tour of the menu and a battle in a window. Milliseconds a frame in the battle.
double BenchWindow(const Game::Options& options);
// Milliseconds from the start of the process until the Play button is there.
double BenchLaunch(const Game::Options& options);
// The share of one core that the menu takes while it is minimised, in percent.
double BenchIdle(const Game::Options& options);

// Durable writes a second to the server at that address, which is left with `accounts` accounts more.
double BenchServer(const std::string& address, int accounts);

}  // namespace wk
