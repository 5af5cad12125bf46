/*
 * Reads the command line, then plays one game in a window until the loop is over; a std::exception
 * is logged, shown and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"
#include "engine/storage/DataFolder.h"

namespace wk {
namespace {

void Play(const Game::Options& options) {
  Window window("Wardkeep", options.width, options.height);
  // Declared after the window, so the game quits while the window still exists.
  Game game(options);
  window.SetIcon("icons/shield");
  FrameLoop loop(window);
  while (!loop.Over()) loop.RunFrame(game);
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
  wk::Game::Options options{.seed = std::random_device()(), .sound = true};
  CLI::App line("Wardkeep: hold the castle against waves of monsters.");
  line.add_option("--data", options.dataFolder, "Keep the account and the settings in this folder")->type_name("DIR");
  line.add_option("--server", options.server, "Use this backend instead of the one inside the game")->type_name("URL");
  // Returns from main on --help or a bad argument, before any window opens.
  CLI11_PARSE(line, argc, argv);

  // Outlives the try block, so the handler can still show the error.
  wk::DesktopPlatform platform;
  try {
    if (options.dataFolder.empty()) options.dataFolder = wk::DataFolder::DefaultPath("wardkeep");
    wk::Play(options);
  } catch (const std::exception& error) {
    wk::Log::Error("{}", error.what());
    platform.ShowError(error.what());
    return 1;
  }
}
