/*
 * Plays the game through once as a new account and once as an advanced one, and returns what
 * looked wrong. A single Tourist passes through each leg, so blemishes and seen windows add up
 * over both rounds. The legs depend on their order: TourTutorial taps Play where TourStart leaves
 * off and ends in the main menu.
 */
#include "playtest/tour/Tour.h"

#include <fmt/format.h>

#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "playtest/Accounts.h"
#include "playtest/Pupil.h"
#include "playtest/tour/Tourist.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr int kLateMissions = 46;

void TourStart(Tourist& tourist) {
  tourist.game.Until("UserConcernModal");
  tourist.Look("welcome");
  tourist.Visit("ad-settings", {"Options"});
  tourist.Visit("start", {"Settings/Close"});
}

// The lessons of the first battle, and the story that follows it.
void TourTutorial(Tourist& tourist) {
  tourist.Tap({"Play"});
  tourist.Look("loading-tutorial", 0.6);
  const TutorialManager& tutorial = *TutorialManager::instance;
  // One pass need not complete the pack, so each waits for a running lesson before following it.
  while (!TutorialManager::IsCompleted(TutorialPackType::intro)) {
    tourist.game.Until([&tutorial] { return tutorial.IsRunning(); }, "the next lesson", 200);
    FollowTutorial(tourist.game,
                   [&] { tourist.Look(fmt::format("lesson-{}-{}", tutorial.curPack, tutorial.curItem), 0.4); });
  }
  tourist.game.Until("TakeReward");
  tourist.Look("gift", 3);
  tourist.game.SkipTutorial();
  tourist.Tap({"TakeReward"});
  SceneLoader::instance->LoadScene(SceneLoader::kMainMenu);
  // Looks after only 0.6, while the load may still be on screen; the wait for Busy to clear comes
  // afterwards.
  tourist.Look("loading", 0.6);
  tourist.game.Until([] { return !SceneLoader::instance->Busy(); }, "the main menu");
}

// What only a slow or broken network brings up. There is no way on from the second.
void TourTroubles(Tourist& tourist) {
  SingletoneCanvasManager& overlay = *SingletoneCanvasManager::instance;
  overlay.ShowDownloadAssetBundle();
  tourist.Look("download", 0.2);
  overlay.ClosePanel();
  tourist.game.Wait(1);
  overlay.OpenPanel("No Connection Alert");
  tourist.Look("no-connection");
}

}  // namespace

std::string TourDevice::Name() const { return fmt::format("{}-{}x{}", language, width, height); }

std::vector<std::string> Tour(Playtest& game, const std::filesystem::path& album) {
  if (!album.empty()) std::filesystem::create_directories(album);
  game.frameSeconds = 1.0 / 15;
  Tourist tourist(game, album);

  try {
    // Keeps the rounds apart: the sight "welcome" is recorded as "new-welcome".
    tourist.prefix = "new-";
    TourStart(tourist);
    TourTutorial(tourist);
    TourNewMenu(tourist);
    TourFirstBattle(tourist);

    tourist.prefix = "late-";
    AdvanceAccount(game, kLateMissions);
    TourLateMenu(tourist);
    TourLateBattle(tourist);
    // Has to come last, as its final alert leaves the game stuck.
    TourTroubles(tourist);
  } catch (const PlaytestError& error) {
    // What was found before the error is still returned.
    tourist.GiveUp(error.what());
  }
  return tourist.Findings();
}

}  // namespace wk
