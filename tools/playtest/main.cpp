/*
 * The command line of the playtest: it runs a script, a campaign, a survey or a tour of the
 * windows, and turns the result into an exit status. main binds the options to variables, parses
 * them, sets up the log and the data folder, and passes on to Run or RunTour. Both report failures
 * through the log's count of faults, so a fault logged while the game runs also gives status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/storage/Digest.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/campaign/Survey.h"
#include "playtest/tour/Tour.h"

namespace wk {
namespace {

struct Task {
  std::string scriptFile;
  bool campaign = false;
  bool survey = false;
  Plan plan;
};

// The options keep references to the task's fields, so the task has to live until the line is
// parsed.
void AddBalanceOptions(CLI::App& line, Task& task) {
  Plan& plan = task.plan;
  CLI::App& group =
      *line.add_option_group("Balance", "The bot plays many missions and prints a table; see docs/balance.md");
  CLI::Option* campaign = group.add_flag("--campaign", task.campaign, "Plays the campaign on what a new account earns");
  CLI::Option* survey =
      group.add_flag("--survey", task.survey, "Plays every mission and quest with everything unlocked")
          ->excludes(campaign);
  // Tied to the survey, since a campaign starts at its first mission whatever this says. The same
  // holds for the difficulty, which a campaign keeps at 0.
  group.add_option("--from", plan.first, "The first mission, from 1")->check(CLI::PositiveNumber)->needs(survey);
  group.add_option("--to", plan.last, "The last mission; in a survey the quests follow the campaign")
      ->check(CLI::PositiveNumber);
  group.add_option("--difficulty", plan.difficulty, "0, 1 or 2")->check(CLI::Range(0, 2))->needs(survey);
  group.add_flag("--idle", plan.idle, "Builds and casts nothing")->needs(survey);
  group.add_option("--only", plan.onlyKind, "Builds only this kind of tower, once it is open")->type_name("TOWER");
  group.add_flag("--bare", plan.bare, "Studies nothing, and adds to the castle only what objectives need")
      ->needs(campaign);
  group.add_flag("--margin", plan.margin, "Also finds how much more health the enemies could have had");
}

// The game lives inside the try block, so it is closed before the faults are counted, and a fault
// logged while it closes still shows in the status.
int Run(const Playtest::Options& options, const Task& task) {
  try {
    Playtest game(options);
    if (task.campaign || task.survey) {
      // Both functions take the same arguments, so the choice is between two function pointers. A
      // mission not won gives status 1 without a fault in the log.
      if (!(task.campaign ? PlayCampaign : PlaySurvey)(game, task.plan, std::cout)) return 1;
    } else {
      std::ifstream file(task.scriptFile);
      RunScript(game, task.scriptFile.empty() ? std::cin : file, std::cout);
    }
  } catch (const std::exception& error) {
    Log::Fault("playtest: {}", error.what());
  }
  return Log::FaultCount() == 0 ? 0 : 1;
}

// On a new account for each device, whose pictures go into a folder of its name.
int RunTour(Playtest::Options options, const std::filesystem::path& album, const std::string& onlyDevice) {
  // Kept apart because the option is overwritten for each device. Otherwise the second device's
  // folder would end up inside the first one's.
  const std::filesystem::path data = options.game.dataFolder;
  for (const TourDevice& device : kTourDevices) {
    if (!onlyDevice.empty() && device.Name() != onlyDevice) continue;
    options.language = device.language;
    options.game.width = device.width;
    options.game.height = device.height;
    options.game.dataFolder = data / device.Name();
    try {
      Playtest game(options);
      for (const std::string& finding : Tour(game, album / device.Name())) Log::Fault("{}: {}", device.Name(), finding);
    } catch (const std::exception& error) {
      Log::Fault("{}: {}", device.Name(), error.what());
    }
  }
  return Log::FaultCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
  wk::Playtest::Options options;
  wk::Game::Options& game = options.game;
  wk::Task task;
  bool verbose = false;

  CLI::App line("Plays Wardkeep by a script, without a window and as fast as it can go.");
  line.footer(wk::ScriptHelp());
  line.add_option("SCRIPT", task.scriptFile, "One command a line; standard input without it")->check(CLI::ExistingFile);
  line.add_option("--data", game.dataFolder, "The data folder; a new account without it")->type_name("DIR");
  line.add_option("--seed", game.seed, "Seeds the game's chance");
  line.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"ru", "en"}));
  line.add_option("--server", game.server, "A backend elsewhere")->type_name("URL");
  line.add_flag("--verbose", verbose, "Prints the game's whole log");
  const auto readSize = [&game](const std::string& size) {
    // Reads at most four digits a side, and both must be at least 1: "1280x720" passes, while
    // "0x720" and "1280" are refused. The exception reaches the parser, which reports it like any
    // other bad option.
    if (std::sscanf(size.c_str(), "%4dx%4d", &game.width, &game.height) != 2 || game.width < 1 || game.height < 1) {
      throw CLI::ValidationError("--size", "expected something like 1280x720");
    }
  };
  line.add_option_function<std::string>("--size", readSize, "The screen in pixels")->type_name("WxH");
  std::string album, device;
  std::vector<std::string> devices;
  for (const wk::TourDevice& known : wk::kTourDevices) devices.push_back(known.Name());
  CLI::Option* tour = line.add_option("--tour", album, "Inspects every window, and puts its pictures into DIR");
  // With no data folder allowed, a tour runs in a temporary one, which is what gives it new
  // accounts.
  tour->type_name("DIR")->excludes("--data", "--lang", "--size");
  line.add_option("--device", device, "Tours on that one alone")->check(CLI::IsMember(devices))->needs(tour);
  wk::AddBalanceOptions(line, task);
  // Returns from main on a bad option or a request for help, before any folder is named or game
  // started.
  CLI11_PARSE(line, argc, argv);

  // Set after parsing, since it copies the flag. The log goes to standard error, which keeps it
  // apart from the tables and script output on standard output.
  wk::Log::SetSink([verbose](wk::Log::Level level, std::string_view text) {
    if (verbose || level != wk::Log::Level::info) std::cerr << text << '\n';
  });
  const bool temporary = game.dataFolder.empty();
  if (temporary) game.dataFolder = std::filesystem::temp_directory_path() / ("wardkeep-" + wk::RandomToken());
  const int status = album.empty() ? wk::Run(options, task) : wk::RunTour(options, album, device);
  // Removes just the folder named here; one given with --data stays, with its account. By now Run
  // or RunTour has returned, so no game is still using it.
  if (temporary) std::filesystem::remove_all(game.dataFolder);
  return status;
}
