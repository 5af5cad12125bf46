#pragma once

#include <string>

namespace wk {

// The build's label and the testers' switches; a player's build has them all off.
struct BuildSettings {
  std::string buildNumber;
  bool isTesterBuild = false;  // ten-second free builds and studies, no energy spent, rich start resources
  bool openAllLevels = false;
  bool noEnergyForMissions = false;
  bool rotateDailyQuests = false;
  bool dontShowTutorial = false;
  bool openAllTowers = false;
  bool useTestServer = false;
  bool unlockMagic = false;
};

}  // namespace wk
