#include <CLI/CLI.hpp>
#include <chrono>
#include <random>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"
#include "engine/storage/DataFolder.h"

namespace wk {
namespace {

void Play(const Game::Options& options) {
  Window window("Wardkeep", options.width, options.height);
  DesktopPlatform platform;
  Game game(options);
  World& world = World::Get();

  bool focused = true, minimised = false;
  auto lastFrame = std::chrono::steady_clock::now();
  while (!window.QuitRequested() && !world.QuitRequested()) {
    window.PumpEvents();
    if (std::exchange(focused, window.Focused()) != window.Focused()) world.NotifyFocus(focused);
    if (std::exchange(minimised, window.Minimised()) != window.Minimised()) world.NotifyPause(minimised);

    const auto now = std::chrono::steady_clock::now();
    game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    if (!minimised) window.Present(game.Draw());
    window.WaitForNextFrame();
  }
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
  wk::Game::Options options{.seed = std::random_device()(), .sound = true};
  CLI::App line("Wardkeep: hold the castle against waves of monsters.");
  line.add_option("--data", options.dataFolder, "Keep the account and the settings in this folder")->type_name("DIR");
  line.add_option("--server", options.server, "Use this backend instead of the one inside the game")->type_name("URL");
  CLI11_PARSE(line, argc, argv);

  try {
    if (options.dataFolder.empty()) options.dataFolder = wk::DataFolder::DefaultPath("wardkeep");
    wk::Play(options);
  } catch (const std::exception& error) {
    wk::Log::Error("{}", error.what());
    return 1;
  }
}
