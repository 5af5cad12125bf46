#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "state/config/Deployment.h"

namespace wk {

class DrawList;

// One run of the whole game: the engine's services, the embedded backend and the start scene. It needs a Platform, and
// is driven from outside, by the window's frame loop or by a script.
class Game {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    // A backend elsewhere, in place of the one that the deployment names.
    std::string server;
    std::uint64_t seed = 0;
    int width = 1280, height = 720;
    bool sound = false;
    // Seconds since 1970, also for the backend's threads. Empty for the system's clock.
    std::function<double()> wallClock;
    // Changes the deployment's settings for this run.
    std::function<void(Deployment&)> adjust;
  };

  // Throws std::runtime_error with a message for the player.
  explicit Game(const Options& options);
  // Quits in good order: the game saves, and its last requests get a moment to leave.
  ~Game();

  // Laying out the interface is only of use to those who look at it or touch it.
  void Step(double realSeconds, bool layOut = true);
  const DrawList& Draw();

 private:
  struct Services;

  void SavePreferences();

  std::unique_ptr<Services> services_;
  bool savingFails_ = false;
};

}  // namespace wk
