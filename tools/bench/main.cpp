#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/Crowd.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  CLI::App options("Measures the game. The last line of output is milliseconds a frame.");
  options.require_subcommand(1);
  int count = 0;
  options.add_subcommand("crowd", "The engine alone: N walkers and 40 towers, without drawing")
      ->callback([&] { fmt::print("{:.4f}\n", wk::BenchCrowd(count)); })
      ->add_option("N", count)
      ->required()
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(options, argc, argv);
  return wk::Log::FaultCount() == 0 ? 0 : 1;
}
