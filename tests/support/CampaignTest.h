#pragma once

#include "campaign/Chapter.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {

// The main menu over a campaign of seventy copies of the first mission, which a test may edit.
class CampaignTest : public MenuTest {
 protected:
  void SetUp() override {
    LogIn();
    settings = *DataManager::setting;
    missions.assign(settings.chapters.size() * kMissionsPerChapter, *settings.missions.front());
    settings.missions.clear();
    for (MissionSetting& mission : missions) {
      mission.missionSceneIndex = std::ssize(settings.missions);
      settings.missions.push_back(&mission);
    }
    DataManager::setting = &settings;
    EnterMenu();
  }
  // The game must not outlive the settings.
  void TearDown() override { game.Quit(); }

  // Comes back to the menu with that many missions won.
  void Win(int count) {
    data().maxCompletedLevel = count - 1;
    for (int index = 0; index < count; ++index) {
      data().maxCompletedDifficulty[index] = std::max(data().maxCompletedDifficulty[index], 1);
    }
    ReloadMenu();
  }

  static Chapter& chapter(int index) { return *menu().chapters.at(index); }
  static int Selected() { return data().curMissionSetting->missionSceneIndex; }

  Settings settings;
  std::vector<MissionSetting> missions;
};

}  // namespace wk
