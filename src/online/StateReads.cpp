#include "online/StateReads.h"

#include <algorithm>

#include "castle/EnergyManager.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Log.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "online/protocol/Periods.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// A dictionary may come as nothing at all; a record or a list may not.
const std::string& Filled(const std::string& responseText) {
  if (responseText.find_first_of("{[") == std::string::npos) throw RecordError("it holds nothing");
  return responseText;
}

template <class Record>
Record ReadRecord(const std::string& responseText) {
  return ReadJson<Record>(Filled(responseText));
}

template <class Row>
std::vector<Row> ReadRows(const std::string& responseText) {
  return JSONHelper::FromJson<Row>(JSONHelper::FixJson(Filled(responseText)));
}

template <class Setting>
const Setting& Known(const Setting* setting, const char* kind, int id) {
  if (!setting) throw RecordError(fmt::format("there is no {} {}", kind, id));
  return *setting;
}

const BuildScienceSetting& SettingOf(const auto& row) requires requires { row.BuildingId; }
{ return Known(DataManager::setting->Building(row.BuildingId), "building", row.BuildingId); }

const ScienceSetting& SettingOf(const auto& row) requires requires { row.scienceId; }
{
  const ScienceSetting* science =
      row.scienceId > 0 ? DataManager::setting->Science(ScienceIndexOf(row.scienceId)) : nullptr;
  return Known(science, "science", row.scienceId);
}

void ApplyExperience(const std::string& responseText) {
  const auto experience = ReadRecord<CurrentExperience>(responseText);
  DataManager& data = *DataManager::instance;
  data.rewardGalleryPoints = experience.gallery;
  data.companyPoints = experience.company;
  data.warPoints = experience.war;
  LoginManager::instance->SetCompanyLeague();
  LoginManager::instance->SetWarLeague();
}

struct WholeBalance {
  decltype(UpdatePlayerRes::res) res{};
};
WK_RECORD(WholeBalance, res)

void ApplyResources(const std::string& responseText) {
  LoginManager::instance->SaveServerDataToResources(
      {.res = ReadJson<WholeBalance>(responseText, JsonMode::strict).res});
}

void ApplyCampaign(const std::string& responseText) {
  DataManager& data = *DataManager::instance;
  const auto& missions = DataManager::setting->missions;
  const int count = static_cast<int>(missions.size());
  data.maxCompletedDifficulty = LoginManager::DeserializeDictionary(responseText);
  data.curMissionSetting = missions.empty() ? nullptr : missions.front();
  if (data.openAllLevels) {
    data.maxCompletedDifficulty.clear();
    for (int index = 0; index < count; ++index) data.maxCompletedDifficulty[index] = 1;
    data.maxCompletedLevel = count - 1;
    return;
  }
  for (const auto& [index, cleared] : data.maxCompletedDifficulty) {
    const MissionSetting& mission = Known(index >= 0 && index < count ? missions[index] : nullptr, "mission", index);
    if (cleared >= 1) data.curMissionSetting = &mission;
  }
}

void ApplyTutorial(const std::string& responseText) {
  DataManager::instance->tutorPackCompleted = LoginManager::DeserializeDictionary(responseText);
}

void ApplyVolumes(const std::string& responseText) {
  DataManager::instance->volumes = LoginManager::DeserializeDictionary<OrderedMap<int, int>>(responseText);
}

void ApplyEnergy(const std::string& responseText) {
  const auto energy = ReadRecord<CurrentEnergy>(responseText);
  DataManager::instance->maxEnergy = energy.PlayerEnergyCap;
  DataManager::instance->curEnergy = energy.PlayerEnergy;
  EnergyManager::instance->secondsToNextAddEnergy = energy.toNextTick;
  EventManager::OnChangeEnergy.Raise();
  Log::Info("Time to restore energy = {}", energy.toNextTick / 1000);
}

void ApplyMail(const std::string& responseText) { DataManager::instance->mailDatas = ReadRows<MailData>(responseText); }

// At a second login the list may hold a level whose countdown still runs here. That level is left to the countdown,
// which the timer read ends, so that it is gained once.
template <class Row, class Slots>
LoginManager::Callback ApplyLevels(std::map<int, ScienceItemData> DataManager::*levels, Slots UpgradeTimers::*slots) {
  return [=](const std::string& responseText) {
    for (const Row& row : ReadRows<Row>(responseText)) {
      const auto& setting = SettingOf(row);
      const int reached = std::min<int>(LocalLevel(row.Level), std::ssize(setting.buildScienceLevels) - 1);
      const bool inWork = (*UpgradeTimers::instance.*slots).Holds(setting);
      int& level = (*DataManager::instance.*levels)[setting.itemIndex].level;
      level = std::max(level, inWork ? reached - 1 : reached);
    }
  };
}

template <class Row, class Setting>
LoginManager::Callback ApplyTimers(WorkSlots<Setting> UpgradeTimers::*member) {
  // The backend hears of everything that is in work now before it answers, but not of what is begun later.
  std::map<const Setting*, int> levelsWhenAsked;
  for (const auto& [slot, setting] : *UpgradeTimers::instance.*member) {
    levelsWhenAsked[setting] = DataManager::instance->Level(*setting);
  }

  return [=](const std::string& responseText) {
    const DataManager& data = *DataManager::instance;
    WorkSlots<Setting>& slots = *UpgradeTimers::instance.*member;
    const std::vector<Row> rows = ReadRows<Row>(responseText);
    // What it no longer lists is finished.
    for (const auto& [setting, level] : levelsWhenAsked) {
      if (slots.Holds(*setting) && data.Level(*setting) == level)
        TimerManager::instance->StartTimer(setting->itemName, 0);
    }
    for (const Row& row : rows) {
      const Setting& setting = SettingOf(row);
      // Our countdown may have ended a moment before the backend's.
      const bool gained = row.level > 0 && data.Level(setting) >= LocalLevel(row.level);
      if (gained) continue;
      TimerManager::instance->StartTimer(setting.itemName, row.time);
      slots.Occupy(setting);
    }
  };
}

LoginManager::Callback ApplyQuests(DailyQuestsData DataManager::*progress, const char* timer,
                                   std::chrono::hours period) {
  return [=](const std::string& responseText) {
    const auto quests = ReadRecord<PlayerDailyQuestData>(responseText);
    DataManager& data = *DataManager::instance;
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(ParseDateTime(quests.dayDate) + period - data.Now());
    data.*progress = {quests.dailyQuest, quests.getChest};
    TimerManager::instance->StartTimer(timer, RoundToInt(static_cast<double>(left.count())));
  };
}

void ApplyOffers(const std::string& responseText) {
  const auto offers = ReadRecord<DailyQuestData>(responseText);
  DataManager& data = *DataManager::instance;
  data.curDailyQuestPackIndex = offers.dayQuestId;
  data.curWeekQuestPackIndex = offers.weekQuesstid;
  data.shopOfferResourceID = offers.curShId;
  data.shopOfferMedalOrDrawing = offers.scrolMedal;
}

void QueueBuildingTimers(LoginManager& login) {
  login.SendWebRequest(login.getBuildingTimersLink, GetInfo_big{login.PlayerId()},
                       ApplyTimers<TimerBuildingData>(&UpgradeTimers::buildingTimers));
}

void QueueScienceTimers(LoginManager& login) {
  login.SendWebRequest(login.getScienceTimerLink, GetInfo_big{login.PlayerId()},
                       ApplyTimers<TimerScienceData>(&UpgradeTimers::scienceTimers));
}

}  // namespace

int LocalLevel(int serverLevel) {
  if (serverLevel < 0) throw RecordError(fmt::format("there is no level {}", serverLevel));
  return serverLevel - 1;
}

void QueueStateReads(LoginManager& login) {
  const GetInfo_small small{login.PlayerId()};
  login.SendWebRequest(login.getExperienceLink, small, ApplyExperience);
  login.SendWebRequest(login.getResourcesLink, small, ApplyResources);
  login.SendWebRequest(login.getCampanyProgresLink, small, ApplyCampaign);
  login.SendWebRequest(login.getTutorialProgresLink, small, ApplyTutorial);
  login.SendWebRequest(login.getVolumesLink, small, ApplyVolumes);
  login.SendWebRequest(login.getEnergyLink, small, ApplyEnergy);
  login.SendWebRequest(login.getMailLink, small, ApplyMail);

  const GetInfo_big big{login.PlayerId()};
  login.SendWebRequest(
      login.getBuildingsLink, big,
      ApplyLevels<BuildingServerData>(&DataManager::buildScienceItemDatas, &UpgradeTimers::buildingTimers));
  QueueBuildingTimers(login);
  login.SendWebRequest(login.getSciencesLink, big,
                       ApplyLevels<ScienceServerData>(&DataManager::scienceItemDatas, &UpgradeTimers::scienceTimers));
  QueueScienceTimers(login);
  login.SendWebRequest(login.getPlayerDailyQuestLink, big,
                       ApplyQuests(&DataManager::dailyQuestsData, TimerManager::kDailyQuest, kDayQuestPeriod));
  login.SendWebRequest(login.getPlayerWeekQuestLink, big,
                       ApplyQuests(&DataManager::weekQuestsData, TimerManager::kWeekQuest, kWeekQuestPeriod));
  login.SendWebRequest(login.getPlayerMonthQuestLink, big,
                       ApplyQuests(&DataManager::monthQuestsData, TimerManager::kMonthQuest, kMonthQuestPeriod));

  login.SendWebRequest(login.getDailyQuestLink, "", ApplyOffers);
}

void QueueTimerReads(LoginManager& login) {
  QueueBuildingTimers(login);
  QueueScienceTimers(login);
}

}  // namespace wk
