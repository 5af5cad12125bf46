/*
 * Names the path of each backend operation, with defaults that can be replaced field by field, and
 * the header that marks repeated attempts at one change. StateReads.cpp takes the get paths from
 * here through LoginManager. The struct and its WK_RECORD list have to name the same fields.
 */
#pragma once

#include <cstddef>
#include <string>

#include "engine/records/Shape.h"

namespace wk {

// The path of each operation, below the server's address. The defaults are what our own backend serves.
struct Endpoints {
  std::string loginLink = "/api/login";
  std::string alertLink = "/api/alert";
  std::string sendPlayerDataLink = "/api/sendPlayerData";
  std::string adsPermissionLink = "/api/adsPermission";
  std::string saveCampanyProgresLink = "/api/saveCampanyProgres";
  // The answer is dictionary text, mission index to difficulties won. The spelling is part of the
  // path, so correcting it on one side only would break the call.
  std::string getCampanyProgresLink = "/api/getCampanyProgres";
  std::string addCampanyProgresLink = "/api/addCampanyProgres";
  // Answers with a dictionary too, keyed by tutorial pack.
  std::string getTutorialProgresLink = "/api/getTutorialProgres";
  std::string addTutorialProgresLink = "/api/addTutorialProgres";
  std::string getMailLink = "/api/getMail";
  std::string setMailReadLink = "/api/setMailRead";
  // Gives the levels reached, while getBuildingTimers gives the levels in work with the seconds
  // left. The sciences are split in the same way.
  std::string getBuildingsLink = "/api/getBuildings";
  std::string getBuildingTimersLink = "/api/getBuildingTimers";
  std::string startBuildLink = "/api/startBuild";
  std::string getSciencesLink = "/api/getSciences";
  std::string getScienceTimerLink = "/api/getScienceTimer";
  std::string startLearnLink = "/api/startLearn";
  // A dictionary of volume to the number of copies.
  std::string getVolumesLink = "/api/getVolumes";
  std::string addVolumeLink = "/api/addVolume";
  std::string setVolumeSlots = "/api/setVolumeSlots";
  // The time to the next point comes in milliseconds, unlike the building and science timers,
  // which are in seconds.
  std::string getEnergyLink = "/api/getEnergy";
  std::string spendEnergyLink = "/api/spendEnergy";
  std::string addEnergyCapLink = "/api/addEnergyCap";
  // One answer holds the company, war and gallery points together.
  std::string getExperienceLink = "/api/getExperience";
  std::string setExperienceLink = "/api/setExperience";
  // The amounts come as a list named `res`, where the position tells which resource is meant.
  std::string getResourcesLink = "/api/getResources";
  std::string setResourcesLink = "/api/setResources";
  std::string setGalleryRewardLevelLink = "/api/setGalleryRewardLevel";
  // Tells which packs and which shop offer are current. The player's own progress comes from
  // getPlayerDailyQuest and its week and month counterparts.
  std::string getDailyQuestLink = "/api/getDailyQuest";
  // The day, the week and the month each have the same three operations: read the progress, add to
  // it and mark the reward as received. The three reads share one form of answer.
  std::string getPlayerDailyQuestLink = "/api/getPlayerDailyQuest";
  std::string addDailyQuestProgresLink = "/api/addDailyQuestProgres";
  std::string setDailyQuestRewardReceivedLink = "/api/setDailyQuestRewardReceived";
  std::string getPlayerWeekQuestLink = "/api/getPlayerWeekQuest";
  std::string addWeekQuestProgresLink = "/api/addWeekQuestProgres";
  std::string setWeekQuestRewardReceivedLink = "/api/setWeekQuestRewardReceived";
  std::string getPlayerMonthQuestLink = "/api/getPlayerMonthQuest";
  std::string addMonthQuestProgresLink = "/api/addMonthQuestProgres";
  std::string setMonthQuestRewardReceivedLink = "/api/setMonthQuestRewardReceived";
  std::string useItemLink = "/api/useItem";
  std::string setAdsChestTimeLink = "/api/setAdsChestTime";
  std::string setAdsMissionStartTimeLink = "/api/setAdsMissionStartTime";
  std::string addAchivementValueLink = "/api/addAchivementValue";
  std::string addAchivementLevelLink = "/api/addAchivementLevel";
  std::string setDailyRewardReceivedLink = "/api/setDailyRewardReceived";
  std::string setRateAppShownLink = "/api/setRateAppShown";
  std::string deleteAccountLink = "/api/deleteAccount";
};
// A new path has to be added both above and here.
WK_RECORD(Endpoints, loginLink, alertLink, sendPlayerDataLink, adsPermissionLink, saveCampanyProgresLink,
          getCampanyProgresLink, addCampanyProgresLink, getTutorialProgresLink, addTutorialProgresLink, getMailLink,
          setMailReadLink, getBuildingsLink, getBuildingTimersLink, startBuildLink, getSciencesLink,
          getScienceTimerLink, startLearnLink, getVolumesLink, addVolumeLink, setVolumeSlots, getEnergyLink,
          spendEnergyLink, addEnergyCapLink, getExperienceLink, setExperienceLink, getResourcesLink, setResourcesLink,
          setGalleryRewardLevelLink, getDailyQuestLink, getPlayerDailyQuestLink, addDailyQuestProgresLink,
          setDailyQuestRewardReceivedLink, getPlayerWeekQuestLink, addWeekQuestProgresLink,
          setWeekQuestRewardReceivedLink, getPlayerMonthQuestLink, addMonthQuestProgresLink,
          setMonthQuestRewardReceivedLink, useItemLink, setAdsChestTimeLink, setAdsMissionStartTimeLink,
          addAchivementValueLink, addAchivementLevelLink, setDailyRewardReceivedLink, setRateAppShownLink,
          deleteAccountLink)

// Every attempt of one change carries the same number in this header, so that a server which remembers it applies a
// change once even when its answer was lost and the change is sent again. A server may ignore it.
inline constexpr char kRequestNumberHeader[] = "Idempotency-Key";
// A number is at most this long, of visible ASCII characters; ours are 32 hexadecimal digits.
inline constexpr std::size_t kLongestRequestNumber = 64;

}  // namespace wk
