#pragma once

#include "state/config/Records.h"

// Each changes the player's state in one step. Only balances, points, tutorial marks and the deletion reach the
// backend.
namespace wk::TesterActions {

void DeleteAccount();
// All but the introduction.
void CompleteTutorial();
void SlowTime();
void NormalTime();
void UnlockAllLevels();
void UnlockAllBuildings();
void AddResources();
void AddMisionResources();
void AddFirstVolume();
void AddCampanyPoints();
void FullEnergy();
// The test mission.
void LoadLevel();
void LoadLevel(const MissionSetting& setting);

}  // namespace wk::TesterActions
