#pragma once

#include <cstdint>
#include <string>

#include "engine/records/Shape.h"

namespace wk {

// What the backend answers. It counts levels from 1, with 0 for none; the client counts from 0, with -1 for none.

// The answer to a login.
struct MainMenuData {
  int loginId = 0;
  std::string blockDate;
  std::string blockReason;
  std::string loginName;  // empty for an account that has just been made
  std::string loginInfo;  // the JSON text of a SettingData
  bool new_dailyQuest = false;
  bool new_event = false;
  bool new_mail = false;
  bool new_profile = false;
  bool new_rating = false;
  bool new_season = false;
  bool new_setting = false;
  int curren_level = 0;
  int current_chapter = 0;
  int avatarID = 0;
  int frameID = 0;
  int energy = 0;
  int energyCup = 0;
  std::string books;  // dictionary text: academy slot to volume
  int rewardLevel = 0;
  std::int64_t serverTime = 0;  // see DateTimeOfTicks
  bool advPerm = false;
  std::string chestTmr;
  std::string bonusTmr;
  int everyday = 0;
  bool review = false;
  std::string achivments;  // dictionary text: achievement index to AchivementData
  bool everydayGet = false;
};
WK_RECORD(MainMenuData, loginId, blockDate, blockReason, loginName, loginInfo, new_dailyQuest, new_event, new_mail,
          new_profile, new_rating, new_season, new_setting, curren_level, current_chapter, avatarID, frameID, energy,
          energyCup, books, rewardLevel, serverTime, advPerm, chestTmr, bonusTmr, everyday, review, achivments,
          everydayGet)

struct CurrentExperience {
  int loginId = 0;
  int company = 0;
  int war = 0;
  int gallery = 0;
};
WK_RECORD(CurrentExperience, loginId, company, war, gallery)

struct CurrentEnergy {
  int loginId = 0;
  int PlayerEnergyCap = 0;
  int PlayerEnergy = 0;
  int toNextTick = 0;  // milliseconds
};
WK_RECORD(CurrentEnergy, loginId, PlayerEnergyCap, PlayerEnergy, toNextTick)

// Today's quest packs and shop offer.
struct DailyQuestData {
  int dayQuestId = 0;
  int dayQuestMaxId = 0;
  std::string questForDay;
  int weekQuesstid = 0;
  int weekQuestMaxId = 0;
  std::string endWeekQuest;
  int curShId = 0;
  int maxShId = 0;
  int prevShId = 0;
  bool scrolMedal = false;
};
WK_RECORD(DailyQuestData, dayQuestId, dayQuestMaxId, questForDay, weekQuesstid, weekQuestMaxId, endWeekQuest, curShId,
          maxShId, prevShId, scrolMedal)

// Progress in the pack of the day, the week or the month.
struct PlayerDailyQuestData {
  int dailyQuest = 0;   // quests won
  std::string dayDate;  // when the period began
  bool getChest = false;
};
WK_RECORD(PlayerDailyQuestData, dailyQuest, dayDate, getChest)

struct BuildingServerData {
  int BuildingId = 0;
  int Level = 0;
};
WK_RECORD(BuildingServerData, BuildingId, Level)

struct ScienceServerData {
  int scienceId = 0;
  int Level = 0;
};
WK_RECORD(ScienceServerData, scienceId, Level)

struct TimerBuildingData {
  int loginId = 0;
  int BuildingId = 0;
  int level = 0;
  int time = 0;  // seconds left
};
WK_RECORD(TimerBuildingData, loginId, BuildingId, level, time)

struct TimerScienceData {
  int loginId = 0;
  int scienceId = 0;
  int level = 0;
  int time = 0;  // seconds left
};
WK_RECORD(TimerScienceData, loginId, scienceId, level, time)

// Which of the main menu's badges are lit.
struct AlertData {
  bool new_mail = false;
  bool new_profile = false;
  bool new_rating = false;
  bool new_season = false;
  bool new_setting = false;
  bool new_dailyQuest = false;
};
WK_RECORD(AlertData, new_mail, new_profile, new_rating, new_season, new_setting, new_dailyQuest)

// A mail, or a piece of news when `isUpdate`.
struct MailData {
  std::string loginId;
  int mailId = 0;
  std::string title;
  std::string updateType;
  std::string sender;
  std::string sendDate;
  std::string bodyText;
  std::string itemsList;
  bool isUpdate = false;
  bool isRead = false;
  bool itemsReceived = false;
};
WK_RECORD(MailData, loginId, mailId, title, updateType, sender, sendDate, bodyText, itemsList, isUpdate, isRead,
          itemsReceived)

struct AchivementData {
  int id = 0;
  int count = 0;
  int curLevel = 0;  // tiers whose reward was taken
};
WK_RECORD(AchivementData, id, count, curLevel)

}  // namespace wk
