#include "playtest/monkey/WayBack.h"

#include <fmt/format.h>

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
                                       "Later", "Close", "BackButton", "Play",    "Menu"};
constexpr std::string_view kOnTheMap[] = {"SettingsButton"};

std::span<const std::string_view> Exits() {
  // The tutorial's battle cannot be left through its menu, only played to its end.
  const bool mustFight = GameManager::instance && IsTutorialMission(CurrentMission());
  return std::span(kExits).first(std::size(kExits) - (mustFight ? 1 : 0));
}

}  // namespace

void FindWayBack(Playtest& game, Hand& hand) {
  for (int taps = 1; taps <= kMostTaps; ++taps) {
    if (SceneLoader::InMainMenu() && hand.Find(kOnTheMap)) return;
    std::optional<Hand::Choice> choice = taps % (kExitsPerGuess + 1) == 0 ? std::nullopt : hand.Find(Exits());
    if (!choice) choice = hand.Pick();
    if (choice) hand.Tap(*choice);
    hand.Wait(kSecondsPerTap);
  }
  throw PlaytestError(fmt::format("there is no way back to the menu from here:\n{}", game.Tree()));
}

}  // namespace wk
