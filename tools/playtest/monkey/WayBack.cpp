#include "playtest/monkey/WayBack.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "frame/SceneLoader.h"
#include "playtest/monkey/Hand.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

constexpr int kMostTaps = 1500;
constexpr float kSecondsPerTap = 0.5f;
// An exit that leads nowhere must not be the only thing tried.
constexpr int kExitsPerGuess = 3;

// The more final, the earlier.
constexpr std::string_view kExits[] = {"Leave", "ToMap", "Exit",       "CloseAd", "Agree", "Decline",
                                       "Later", "Close", "BackButton", "Menu",    "Play"};

const Hand::Choice* Named(const std::vector<Hand::Choice>& choices, std::string_view name) {
  const auto found = std::ranges::find(choices, name, &Hand::Choice::name);
  return found == choices.end() ? nullptr : &*found;
}

const Hand::Choice* BestExit(const std::vector<Hand::Choice>& choices) {
  // The tutorial's battle cannot be left, only played to its end.
  const bool mustFight = GameManager::instance && IsTutorialMission(CurrentMission());
  for (const std::string_view name : kExits) {
    if (mustFight && name == "Menu") continue;
    if (const Hand::Choice* exit = Named(choices, name)) return exit;
  }
  return nullptr;
}

}  // namespace

void FindWayBack(Playtest& game, Hand& hand) {
  for (int taps = 1; taps <= kMostTaps; ++taps) {
    const std::vector<Hand::Choice> choices = hand.Controls();
    if (SceneLoader::InMainMenu() && Named(choices, "SettingsButton") && Named(choices, "Fight")) return;
    const Hand::Choice* exit = taps % (kExitsPerGuess + 1) == 0 ? nullptr : BestExit(choices);
    if (const std::optional<Hand::Choice> choice = exit ? *exit : hand.Pick()) hand.Tap(*choice);
    hand.Wait(kSecondsPerTap);
  }
  throw PlaytestError(fmt::format("there is no way back to the menu from here:\n{}", game.Tree()));
}

}  // namespace wk
