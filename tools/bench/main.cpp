/*
 * Turns the command line into one chosen benchmark, runs it and prints its figure last. Parsing
 * only stores the choice; the run comes later, once the log's sink is set and inside the try
 * block. The exit code is 0 only if no fault was logged.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/Benchmarks.h"
#include "engine/core/Log.h"
#include "engine/storage/Digest.h"

int main(int argc, char** argv) {
  using namespace wk;
  const auto scratch = std::filesystem::temp_directory_path() / ("wardkeep-" + RandomToken());
  Game::Options game{.dataFolder = scratch};
  int count = 0;
  std::string address;
  std::function<double()> chosen;

  CLI::App line("Measures the game. The last line of output is the main figure; see docs/performance.md.");
  line.require_subcommand(1);
  const auto add = [&](const char* name, const char* help, std::function<double()> bench) {
    // `bench` is copied, as the parameter is gone by the time parsing calls back. The benchmarks
    // themselves hold references to main's variables and read them when run, after the options
    // have filled them.
    return line.add_subcommand(name, help)->callback([&chosen, bench] { chosen = bench; });
  };
  const auto counted = [&count](CLI::App* command, const CLI::Validator& valid = CLI::NonNegativeNumber) {
    command->add_option("N", count)->required()->check(valid);
    return command;
  };
  counted(add("crowd", "The engine alone: N walkers and 40 towers, not drawn (ms a frame)",
              [&] { return BenchCrowd(count); }));
  counted(add("battle", "A real battle: N enemies and 40 towers, not drawn (ms a frame)",
              [&] { return BenchBattle(game, count); }));
  counted(add("draw", "Building that battle's draw list (ms a frame)", [&] { return BenchDrawList(game, count); }));
  add("window", "The menu and a usual battle in a window (ms a frame of the battle)",
      [&] { return BenchWindow(game); });
  add("launch", "From the start to the Play button (ms)", [&] {
    return BenchLaunch(game);
  })->add_option("DIR", game.dataFolder, "A data folder to keep; run it twice for a second start");
  add("idle", "The menu left alone (percent of a core while minimised)", [&] { return BenchIdle(game); });
  counted(add("memory", "N battles in one run (most MB resident)", [&] { return BenchMemory(game, count); }));
  // Zero is refused here: it would give each client a share of no accounts, and so nothing to
  // write to.
  counted(add("server", "32 connections write to N new accounts (requests a second)",
              [&] { return BenchServer(address, count); }),
          CLI::PositiveNumber)
      ->add_option("URL", address, "Of a wardkeep-server whose database does not matter")
      ->required();
  CLI11_PARSE(line, argc, argv);

  // What is not mere information goes to stderr, which keeps it out of the figures on stdout.
  Log::SetSink([](Log::Level level, std::string_view text) {
    if (level != Log::Level::info) fmt::print(stderr, "{}\n", text);
  });
  try {
    fmt::print("{:.4f}\n", chosen());
  } catch (const std::exception& error) {
    Log::Fault("bench: {}", error.what());
  }
  // Reached after a failure too. A DIR given to launch replaces the path in the options, not this
  // one, so that folder stays.
  std::filesystem::remove_all(scratch);
  return Log::FaultCount() == 0 ? 0 : 1;
}
