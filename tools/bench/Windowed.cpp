// The benchmarks that open a real window.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/FrameLoop.h"
#include "battle/flow/GameManager.h"
#include "bench/Benchmarks.h"
#include "bench/Siege.h"
#include "bench/Timings.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Window.h"
#include "frame/AudioManager.h"
#include "frame/SceneLoader.h"
#include "playtest/Targets.h"
#include "playtest/bot/Bot.h"
#include "state/config/ContentLoader.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

Game::Options WithSound(Game::Options options) {
  options.sound = true;
  return options;
}

// A scripted game in a window. Its frames are shown only when asked for, since most of a script is just the way there.
struct Showing {
  explicit Showing(const Game::Options& options)
      : window("Wardkeep", options.width, options.height), playtest({WithSound(options)}) {}

  void Show(Game& game) {
    window.PumpEvents();
    game.Step(playtest.frameSeconds);
    window.Present(game.Draw());
  }

  // Shows and times the frames of `script`, one straight after the other.
  Timings Measure(std::string_view what, const std::function<void()>& script) {
    Timings frames;
    playtest.step = [&](Game& game) { frames.Time([&] { Show(game); }); };
    script();
    playtest.step = {};
    fmt::print("{:22}{}\n", what, frames.Summary());
    return frames;
  }

  void MeasureTap(std::string_view what, std::string_view target, double seconds = 0.6) {
    Measure(what, [&] {
      playtest.Tap(target);
      playtest.Wait(seconds);
    });
  }

  // To the kingdom's map, with nothing over it.
  void EnterMenu() {
    playtest.LogIn();
    playtest.SkipTutorial();
    playtest.LoadScene(SceneLoader::kMainMenu);
    playtest.Wait(1);
    if (playtest.Sees("TakeDaily")) playtest.Tap("Close");
    playtest.Wait(1);
  }

  // So that what is measured next does not pay for the first sight of the scene, as it would not in play.
  void Settle() {
    playtest.step = [this](Game& game) { Show(game); };
    playtest.Wait(0.1);
    playtest.step = {};
  }

  Window window;
  Playtest playtest;
};

void TourMenu(Showing& showing) {
  showing.EnterMenu();
  showing.Settle();
  showing.Measure("kingdom map", [&] { showing.playtest.Wait(0.5); });
  showing.MeasureTap("settings open", "SettingsButton");
  showing.MeasureTap("settings close", "Close");
  showing.MeasureTap("achievements open", "AchievementsButton", 1);
  showing.MeasureTap("achievements close", "Close", 1);
  showing.MeasureTap("zoom into a chapter", "Chapter1", 1.5);
  showing.Measure("chapter map", [&] { showing.playtest.Wait(0.5); });
  showing.MeasureTap("shop open", "ShopButton");
  showing.Measure("shop", [&] { showing.playtest.Wait(0.5); });
}

double ResidentMegabytes() {
  std::size_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

double BenchWindow(const Game::Options& options) {
  Showing showing(options);
  TourMenu(showing);

  Siege siege(showing.playtest, {.mission = "mission-20", .towers = 14, .enemies = 40});
  showing.Settle();
  const Timings battle = showing.Measure("battle", [&] { siege.Play(180); });
  showing.Measure("music changes", [&] {
    AudioManager::instance->SwitchMusic(AudioManager::storyMusic);
    siege.Play(120);
  });
  showing.MeasureTap("side panel opens", "SidePanelSwitch");
  showing.MeasureTap("battle menu opens", "Menu");
  showing.MeasureTap("its settings open", "BattleSettings");
  return battle.Mean();
}

double BenchLaunch(const Game::Options& options) {
  // Loading the program and its libraries came before any clock could be read, and was all work.
  const Clocks start = Clocks::Now();
  const auto report = [&start](std::string_view step) {
    const Clocks now = Clocks::Now();
    const double wall = now.wall - start.wall + start.process;
    fmt::print("{:14}at {:4.0f} ms, after {:4.0f} ms of processor time\n", step, wall, now.process);
    return wall;
  };
  report("program");
  Window window("Wardkeep", options.width, options.height);
  report("window");
  DesktopPlatform platform;
  Game game(WithSound(options));
  report("start scene");
  FrameLoop loop(window);
  do {
    loop.RunFrame(game);
    if (loop.Over() || Clocks::Now().wall - start.wall > 60'000) throw PlaytestError("the Play button did not come");
  } while (FindTargets("Play").empty());
  return report("Play button");
}

double BenchIdle(const Game::Options& options) {
  constexpr double kMilliseconds = 2000;
  Showing showing(options);
  showing.EnterMenu();
  showing.Settle();
  FrameLoop loop(showing.window);
  showing.playtest.step = [&loop](Game& game) { loop.RunFrame(game); };

  const auto leaveAlone = [&](std::string_view what) {
    const Clocks start = Clocks::Now();
    Clocks spent;
    int frames = 0;
    for (; spent.wall < kMilliseconds; spent = Clocks::Now() - start, ++frames) showing.playtest.Frame();
    fmt::print("{:11}{:3.0f} frames a second; of one core, own thread {:.1f}%, all threads {:.1f}%\n", what,
               frames / spent.wall * 1000, spent.thread / spent.wall * 100, spent.process / spent.wall * 100);
    return spent.process / spent.wall * 100;
  };
  leaveAlone("shown");
  showing.window.Hide();
  showing.playtest.Wait(0.05);
  return leaveAlone("minimised");
}

double BenchMemory(const Game::Options& options, int battles) {
  constexpr int kMissionsInTurn = 5;
  Showing showing(options);
  Playtest& playtest = showing.playtest;
  playtest.LogIn();
  playtest.frameSeconds = 0.1;
  playtest.laysOut = false;
  double peak = 0;
  // Drawing every frame would take hours, so each battle is drawn as it ends, and the menu after it.
  const auto look = [&] {
    playtest.step = [&showing](Game& game) { showing.Show(game); };
    playtest.Frame();
    playtest.step = {};
    peak = std::max(peak, ResidentMegabytes());
  };

  // The same few missions come round again, so that the rounds can be compared.
  const auto& missions = BakedSettings().missions;
  double most = 0;
  fmt::print("most megabytes resident in each round of {} battles:", kMissionsInTurn);
  for (int battle = 0; battle < battles; ++battle) {
    playtest.StartMission(*missions[battle % kMissionsInTurn * missions.size() / kMissionsInTurn]);
    PlayBattle(playtest);
    look();
    playtest.LoadScene(SceneLoader::kMainMenu);
    look();
    most = std::max(most, peak);
    if ((battle + 1) % kMissionsInTurn == 0) fmt::print(" {:.0f}", std::exchange(peak, 0));
  }
  fmt::print("\n");
  return most;
}

}  // namespace wk
