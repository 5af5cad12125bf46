#pragma once

#include "campaign/GiveRewardManager.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {

class RewardTest : public MenuTest {
 protected:
  using MenuTest::MenuTest;

  static const Settings& settings() { return *DataManager::setting; }
  static const std::vector<RewardData>& Granted() { return GiveRewardManager::instance->rewardDataList; }

  // Only what the backend and the device keep survives this. A daily reward that waits opens by itself.
  void ComeBack(double secondsAway = 0) {
    game.Wait(1);
    game.Quit();
    game.Skip(secondsAway);
    game.Restart();
    LogIn();
    data().tutorPackCompleted[static_cast<int>(TutorialPackType::intro)] = 1;
    ReloadMenu();
    game.Wait(1);
  }
};

}  // namespace wk
