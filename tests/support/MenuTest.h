#pragma once

#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "state/DataManager.h"
#include "state/config/TutorialPackType.h"
#include "support/GameTest.h"

namespace wk {

// A new account in the main menu, with the tutorial off and no window open.
class MenuTest : public GameTest {
 protected:
  explicit MenuTest(Playtest::Options options = {}) : GameTest(WithoutTutorial(std::move(options))) {}

  void SetUp() override { EnterMenu(); }

  // Also after game.Restart().
  void EnterMenu() {
    LogIn();
    data().tutorPackCompleted[static_cast<int>(TutorialPackType::intro)] = 1;
    data().dailyRewardReceived = true;
    ReloadMenu();
  }
  // Lets the menu see a changed state as it would after a battle.
  void ReloadMenu() { game.LoadScene(SceneLoader::kMainMenu); }

  // Past the ad that the castle view may bring.
  void OpenCastle() {
    game.Tap("CastleButton");
    game.Wait(0.5);
    if (game.Sees("AdCard")) Play("tap CloseAd\nwait 0.5");
  }

  static DataManager& data() { return *DataManager::instance; }
  static MenuManager& menu() { return *MenuManager::instance; }

 private:
  static Playtest::Options WithoutTutorial(Playtest::Options options) {
    options.game.adjust = [adjust = options.game.adjust](Deployment& deployment) {
      deployment.dontShowTutorial = true;
      if (adjust) adjust(deployment);
    };
    return options;
  }
};

}  // namespace wk
