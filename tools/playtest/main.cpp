#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/storage/Digest.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace wk {
namespace {

int Run(const Playtest::Options& options, const std::string& scriptFile) {
  try {
    Playtest game(options);
    std::ifstream file(scriptFile);
    RunScript(game, scriptFile.empty() ? std::cin : file, std::cout);
  } catch (const std::exception& error) {
    Log::Fault("playtest: {}", error.what());
  }
  return Log::FaultCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
  wk::Playtest::Options options;
  wk::Game::Options& game = options.game;
  std::string script;
  bool verbose = false;

  CLI::App line("Plays Wardkeep by a script, without a window and as fast as it can go.");
  line.footer(wk::ScriptHelp());
  line.add_option("SCRIPT", script, "One command a line; standard input without it")->check(CLI::ExistingFile);
  line.add_option("--data", game.dataFolder, "The data folder; a new account without it")->type_name("DIR");
  line.add_option("--seed", game.seed, "Seeds the game's chance");
  line.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"ru", "en"}));
  line.add_option("--server", game.server, "A backend elsewhere")->type_name("URL");
  line.add_flag("--verbose", verbose, "Prints the game's whole log");
  const auto readSize = [&game](const std::string& size) {
    if (std::sscanf(size.c_str(), "%4dx%4d", &game.width, &game.height) != 2 || game.width < 1 || game.height < 1) {
      throw CLI::ValidationError("--size", "expected something like 1280x720");
    }
  };
  line.add_option_function<std::string>("--size", readSize, "The screen in pixels")->type_name("WxH");
  CLI11_PARSE(line, argc, argv);

  wk::Log::SetSink([verbose](wk::Log::Level level, std::string_view text) {
    if (verbose || level != wk::Log::Level::info) std::cerr << text << '\n';
  });
  const bool temporary = game.dataFolder.empty();
  if (temporary) game.dataFolder = std::filesystem::temp_directory_path() / ("wardkeep-" + wk::RandomToken());
  const int status = wk::Run(options, script);
  if (temporary) std::filesystem::remove_all(game.dataFolder);
  return status;
}
