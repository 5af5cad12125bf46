#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/platform/Platform.h"

namespace wk {

struct MissionSetting;

struct PlaytestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole game without a window, on a simulated clock, played through real input. The playtest program and the tests
// both drive it. Whatever fails, an uncaught error in the game included, throws PlaytestError.
class Playtest {
 public:
  struct Options {
    Game::Options game;
    std::string language = "en";
  };

  double frameSeconds = 1.0 / 60;
  // Off, frames take half the time, but nothing can be tapped or pictured.
  bool laysOut = true;
  // When set, it runs each frame in place of a plain Game::Step: for those who time or show the frames.
  std::function<void(Game&)> step;

  // Starts the game. The data folder also keeps the simulated time from one run to the next.
  explicit Playtest(Options options);
  ~Playtest();

  // False once the game has quit.
  bool Running() const { return game_.has_value(); }
  void Quit();
  // Quits if need be and starts the game again on the same data.
  void Restart();
  // Moves the wall clock on, as if the game had been in the background or closed for so long.
  void Skip(double seconds);

  // The clock waits for requests in flight, so a run does not depend on the machine's speed.
  void Frame();
  void Wait(double seconds);
  // Runs frames until the condition holds; `what` goes into the error when the time runs out.
  void Until(const std::function<bool()>& condition, std::string_view what, double seconds = 30);
  // Until the account is logged in and the bundles are there.
  void UntilReady();
  // Likewise, and until the start screen is free, with the first-launch notice agreed to if it came.
  void LogIn();
  // Goes through the loading screen to that scene, until it takes taps.
  void LoadScene(const std::string& name);
  // Marks every lesson as seen, on the device only.
  void SkipTutorial();
  // Goes straight into that battle, for no energy and with the tutorial off. The mission must outlive it.
  void StartMission(const MissionSetting& mission, int difficulty = 0);

  // A target is an object's name or its visible text; "Parent/Child" narrows it down. Points are pixels from the upper
  // left corner, as in a screenshot.
  bool Sees(std::string_view target) const;
  void Until(std::string_view target, double seconds = 30);
  // Gives a target that is still coming into reach three seconds, as a player would.
  void Tap(std::string_view target);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Type(const std::string& text);
  // The visible text of a target, or those within it joined by blanks.
  std::string TextOf(std::string_view target) const;

  // The visible objects, with their texts and rectangles.
  std::string Tree() const;
  // Builds the frame's draw list, which needs no graphics.
  const DrawList& Draw();
  void Shot(const std::filesystem::path& file);

 private:
  std::filesystem::path ClockFile() const { return options_.game.dataFolder / "playtest-clock"; }
  void RequireRunning() const;

  Options options_;
  Platform platform_;
  std::atomic<double> wallClock_;
  int knownFaults_;
  std::optional<Game> game_;
};

}  // namespace wk
