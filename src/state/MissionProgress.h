#pragma once

#include "state/PlayerData.h"
#include "state/config/ProgressRecords.h"

// What the player's record and the settings say about missions.
namespace wk {

inline constexpr int kLastChapter = 6;

// The mission that is being played, or about to be. Throws when none has been chosen.
const MissionSetting& CurrentMission();
// Makes it the current one, with its chapter. Loading its scene is the caller's next step.
void ChooseMission(const MissionSetting& mission, int difficulty);
bool IsTutorialMission(const MissionSetting& mission);
bool IsTestMission(const MissionSetting& mission);
// One of Settings::missions: no quest, nor the tutorial or the test mission.
bool IsCampaignMission(const MissionSetting& mission);

// How many difficulties of a campaign mission have been won, 0 to 3. Makes the record's entry if there is none.
int& DifficultyProgress(int missionIndex);
int HighestOpenDifficulty(int missionIndex);

// What starting it costs. Only in the campaign does the difficulty count.
int EnergyPrice(const MissionSetting& mission, int difficulty);
// A tower that the mission's objectives ask for and that the castle cannot build yet; null if none.
const TowerSetting* MissingTower(const MissionSetting& mission);

// The present pack of a quest type, and how far the player has come in it. The type is not `company`.
const DailyQuestPackSetting& QuestPack(MissionSetting::MissionType type);
DailyQuestsData& QuestProgress(MissionSetting::MissionType type);

// What follows a won mission, in the campaign or in its pack; null after the last.
const MissionSetting* NextMission(const MissionSetting& mission);

}  // namespace wk
