/*
 * Times a siege of 600 frames, either the game's step or the making of its draw list. Each
 * benchmark puts its timer into the step of the playtest that the siege is played on, and returns
 * the mean.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bench/Benchmarks.h"
#include "bench/Siege.h"
#include "bench/Timings.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

constexpr int kFrames = 600;

// The last mission has every kind of enemy, several roads, and weather.
Siege::Load Heaviest(int enemies) { return {.mission = "mission-70", .towers = 40, .enemies = enemies}; }

}  // namespace

double BenchBattle(const Game::Options& options, int enemies) {
  Playtest playtest({options});
  Siege siege(playtest, Heaviest(enemies));
  Timings steps;
  // Set only once the siege is built, so that its setup stays out of the timings.
  playtest.step = [&](Game& game) { steps.Time([&] { game.Step(playtest.frameSeconds); }); };
  siege.Play(kFrames);
  fmt::print("{}\n{}\n", siege.Account(), steps.Summary());
  return steps.Mean();
}

double BenchDrawList(const Game::Options& options, int enemies) {
  Playtest playtest({options});
  // The siege is built with a step that draws as well but times nothing; the timed one replaces it
  // before Play.
  playtest.step = [&](Game& game) {
    game.Step(playtest.frameSeconds);
    game.Draw();
  };
  Siege siege(playtest, Heaviest(enemies));

  Timings lists;
  int mostCalls = 0, mostTriangles = 0;
  playtest.step = [&](Game& game) {
    // The step runs outside the timer, so the game's logic does not count.
    game.Step(playtest.frameSeconds);
    lists.Time([&] {
      const DrawList& list = game.Draw();
      mostCalls = std::max(mostCalls, list.DrawCalls());
      mostTriangles = std::max(mostTriangles, list.TriangleCount());
    });
  };
  siege.Play(kFrames);
  fmt::print("{}\nat most {} draw calls and {} triangles\n{}\n", siege.Account(), mostCalls, mostTriangles,
             lists.Summary());
  return lists.Mean();
}

}  // namespace wk
