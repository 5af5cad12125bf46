/*
 * Carries the backend's answers after a login into the player's state. Each read pairs a link with
 * a callback, which parses the answer, brings most of its numbers into the range that the content
 * allows and stores them in the shared DataManager, EnergyManager, LoginManager and TimerManager
 * instances. Rows and keys that the content does not know are logged and skipped. Levels are
 * queued before the timers of the same kind, because a timer row is judged by the level already
 * reached. The timer reads can also be queued alone.
 */
#include "online/StateReads.h"

#include <algorithm>

#include "castle/EnergyManager.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Log.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "online/protocol/Bounds.h"
#include "online/protocol/Periods.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"

namespace wk {
namespace {

// A dictionary may come as nothing at all; a record or a list may not.
const std::string& Filled(const std::string& responseText) {
  // Text without a brace or a bracket, such as `null`, stops here with a RecordError before any
  // parsing. An empty list `[]` passes, as it is a proper answer.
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

// A row that names what the content lacks is left out, and the rest of the answer is read.
template <class Setting>
const Setting* Known(const Setting* setting, const char* kind, int id) {
  // The null is passed on after it is logged, so a caller must test the result before using it.
  if (!setting) LogLeftOut(kind, id);
  return setting;
}

// The requires clauses choose the overload by the field that a row has, `BuildingId` or
// `scienceId`. This lets ApplyLevels and ApplyTimers serve both kinds with one body. A row type
// with both fields would make the call ambiguous.
const BuildScienceSetting* SettingOf(const auto& row) requires requires { row.BuildingId; }
{ return Known(DataManager::setting->Building(row.BuildingId), "building", row.BuildingId); }

const ScienceSetting* SettingOf(const auto& row) requires requires { row.scienceId; }
{
  // An id of 0 or less never reaches ScienceIndexOf. It becomes null and is logged as an unknown
  // science.
  const ScienceSetting* science =
      row.scienceId > 0 ? DataManager::setting->Science(ScienceIndexOf(row.scienceId)) : nullptr;
  return Known(science, "science", row.scienceId);
}

// With 5 levels the top one is 5 as the backend counts and 4 as the game does.
int LevelCount(const auto& setting) { return static_cast<int>(setting.buildScienceLevels.size()); }

// The backend counts levels from 1, with 0 for none, and the game from 0, with -1 for none. A level beyond the `levels`
// that there are is taken as the top one, and one below none as none.
int LocalLevel(std::string_view what, int serverLevel, int levels) { return Bounded(what, serverLevel, 0, levels) - 1; }

void ApplyExperience(const std::string& responseText) {
  const auto experience = ReadRecord<CurrentExperience>(responseText);
  DataManager& data = *DataManager::instance;
  data.rewardGalleryPoints = Bounded("gallery", experience.gallery, 0);
  data.companyPoints = Bounded("company", experience.company, 0);
  data.warPoints = Bounded("war", experience.war, 0);
  // These calls take no points as arguments, so the points have to be stored before them.
  LoginManager::instance->SetCompanyLeague();
  LoginManager::instance->SetWarLeague();
}

// Takes its type from UpdatePlayerRes, so the list read here always fits the balance that it is
// moved into.
struct WholeBalance {
  decltype(UpdatePlayerRes::res) res{};
};
WK_RECORD(WholeBalance, res)

void ApplyResources(const std::string& responseText) {
  // Goes past Filled, unlike ReadRecord, and asks for the strict mode instead.
  UpdatePlayerRes balance{.res = ReadJson<WholeBalance>(responseText, JsonMode::strict).res};
  for (std::size_t place = 0; place < balance.res.size(); ++place) {
    // A negative amount becomes 0, and the log names its place, such as `res[3]`.
    balance.res[place] = Bounded(fmt::format("res[{}]", place), balance.res[place], 0);
  }
  LoginManager::instance->SaveServerDataToResources(balance);
}

void ApplyCampaign(const std::string& responseText) {
  DataManager& data = *DataManager::instance;
  const auto& missions = DataManager::setting->missions;
  const int count = static_cast<int>(missions.size());
  // Drops each key outside the mission list. The `missions[index]` at the end of this function
  // relies on that, as it checks nothing itself.
  data.maxCompletedDifficulty = KnownEntries(
      LoginManager::DeserializeDictionary(responseText), "mission",
      [&](int index) { return index >= 0 && index < count; },
      [](int index, int cleared) {
        return Bounded(fmt::format("the difficulties won of mission {}", index), cleared, 0, kDifficultyCount);
      });
  // The level came with the login's answer. It is read here, where the missions won that bound it are known.
  const int level = LoginManager::instance->mainMenuData.curren_level;
  // CampaignLevel gives a count of missions, and the game keeps the index of the last one won,
  // hence the -1. With 10 missions and the first three won, a level of 2 is raised to 3 and stored
  // as 2. With nothing won, a level of 0 is stored as -1.
  data.maxCompletedLevel = CampaignLevel("curren_level", level, data.maxCompletedDifficulty, *DataManager::setting) - 1;
  data.curMissionSetting = missions.empty() ? nullptr : missions.front();
  // Replaces the progress just read: each mission counts as won on one difficulty. The return
  // comes before the loop below, so the current mission stays the first.
  if (data.openAllLevels) {
    data.maxCompletedDifficulty.clear();
    for (int index = 0; index < count; ++index) data.maxCompletedDifficulty[index] = 1;
    data.maxCompletedLevel = count - 1;
    return;
  }
  // The keys come in ascending order, so the last assignment leaves the highest mission won. From
  // {0: 3, 1: 1, 2: 0} that is mission 1, as an entry with 0 does not count.
  for (const auto& [index, cleared] : data.maxCompletedDifficulty) {
    if (cleared >= 1) data.curMissionSetting = missions[index];
  }
}

void ApplyTutorial(const std::string& responseText) {
  // Only the pack's number is checked; the value is kept as it came.
  DataManager::instance->tutorPackCompleted = KnownEntries(
      LoginManager::DeserializeDictionary(responseText), "tutorial pack",
      [](int pack) { return pack >= 0 && pack < kTutorialPackCount; }, [](int, int done) { return done; });
}

void ApplyVolumes(const std::string& responseText) {
  DataManager::instance->volumes = KnownEntries(
      LoginManager::DeserializeDictionary<OrderedMap<int, int>>(responseText), "volume",
      [](int volume) { return DataManager::setting->Volume(volume) != nullptr; },
      [](int volume, int copies) { return Bounded(fmt::format("the copies of volume {}", volume), copies, 0); });
}

void ApplyEnergy(const std::string& responseText) {
  const auto energy = ReadRecord<CurrentEnergy>(responseText);
  // The wait for the next point is held to one period, in milliseconds like the answer.
  constexpr int kLongestWait = std::chrono::milliseconds(kEnergyPointPeriod).count();
  const int toNextTick = Bounded("toNextTick", energy.toNextTick, 0, kLongestWait);
  DataManager::instance->maxEnergy = EnergyCap("PlayerEnergyCap", energy.PlayerEnergyCap, *DataManager::setting);
  // Only the lower end is bounded, so energy above the cap is kept.
  DataManager::instance->curEnergy = Bounded("PlayerEnergy", energy.PlayerEnergy, 0);
  // The value stays in milliseconds here. Only the log line divides it, so 90000 is shown as 90.
  EnergyManager::instance->secondsToNextAddEnergy = toNextTick;
  // Raised after the cap, the energy and the wait are all stored, so that listeners find the new
  // values.
  EventManager::OnChangeEnergy.Raise();
  Log::Info("Time to restore energy = {}", toNextTick / 1000);
}

void ApplyMail(const std::string& responseText) { DataManager::instance->mailDatas = ReadRows<MailData>(responseText); }

// At a second login the list may hold a level whose countdown still runs here. That level is left to the countdown,
// which the timer read ends, so that it is gained once.
template <class Row, class Slots>
LoginManager::Callback ApplyLevels(std::map<int, ScienceItemData> DataManager::*levels, Slots UpgradeTimers::*slots) {
  return [=](const std::string& responseText) {
    for (const Row& row : ReadRows<Row>(responseText)) {
      const auto* known = SettingOf(row);
      if (!known) continue;
      const auto& setting = *known;
      const int reached = LocalLevel(fmt::format("the level of {}", setting.itemName), row.Level, LevelCount(setting));
      const bool inWork = (*UpgradeTimers::instance.*slots).Holds(setting);
      // An index with no entry yet gets one here.
      int& level = (*DataManager::instance.*levels)[setting.itemIndex].level;
      // Say the game is at 2 with the next level in work. If the backend has finished it, it sends
      // 4, which is 3 here, less one for the work: the level stays 2. If it has not, it sends 3,
      // which comes to 1, and the max keeps 2. The level must not rise while the work is held, or
      // ApplyTimers would find it changed and not end the countdown.
      level = std::max(level, inWork ? reached - 1 : reached);
    }
  };
}

// Works in two steps. The call itself notes what is in work and at which level; the callback it
// returns holds a copy of that note and compares the answer with it. So call it just as the
// request is queued.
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
    // Parsed before any countdown is touched, so an answer that cannot be read changes nothing.
    const std::vector<Row> rows = ReadRows<Row>(responseText);
    // What it no longer lists is finished.
    for (const auto& [setting, level] : levelsWhenAsked) {
      // Ends each noted work that is still held at its noted level, listed or not; the loop below
      // then starts the listed ones again with their time left. A work begun after the note was
      // taken, or one now at another level, is left alone.
      if (slots.Holds(*setting) && data.Level(*setting) == level)
        TimerManager::instance->StartTimer(setting->itemName, 0);
    }
    for (const Row& row : rows) {
      const Setting* known = SettingOf(row);
      if (!known) continue;
      const Setting& setting = *known;
      // As the backend counts levels.
      const int reached = data.Level(setting) + 1;
      // Our countdown may have ended a moment before the backend's.
      if (row.level > 0 && row.level == reached) continue;
      // Only whether there is a result matters here. With 3 of 5 levels reached, a row for level 6
      // is logged, taken as level 4 and still started; with all 5 reached it is dropped. A row
      // with level 0 for something not yet built gets past the test above and counts as work on
      // level 1.
      if (!LevelInWork(fmt::format("the level in work of {}", setting.itemName), row.level, reached,
                       LevelCount(setting))) {
        continue;
      }
      TimerManager::instance->StartTimer(setting.itemName,
                                         Bounded(fmt::format("the time left of {}", setting.itemName), row.time, 0));
      slots.Occupy(setting);
    }
  };
}

// The packs of one kind are equally long, and which of them is current comes later.
int LongestPack(const std::vector<DailyQuestPackSetting>& packs) {
  // Stays 0 when there are no packs, and then any number of quests won is taken as 0.
  std::size_t longest = 0;
  for (const DailyQuestPackSetting& pack : packs) longest = std::max(longest, pack.missions.size());
  return static_cast<int>(longest);
}

// One callback for the day, the week and the month: the member pointers say where the progress
// goes and which packs bound it.
LoginManager::Callback ApplyQuests(DailyQuestsData DataManager::*progress, const char* timer, std::chrono::hours period,
                                   std::vector<DailyQuestPackSetting> Settings::*packs) {
  return [=](const std::string& responseText) {
    const auto quests = ReadRecord<PlayerDailyQuestData>(responseText);
    DataManager& data = *DataManager::instance;
    // The start plus the period, less the time now: a 24-hour period begun at midnight has 21600
    // seconds left at 18:00. A date that cannot be read throws here, before any progress is
    // stored.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(ParseDateTime(quests.dayDate) + period - data.Now());
    const int won = Bounded(fmt::format("dailyQuest of {}", timer), quests.dailyQuest, 0,
                            LongestPack(DataManager::setting->*packs));
    data.*progress = {won, quests.getChest};
    TimerManager::instance->StartTimer(timer, RoundToInt(static_cast<double>(left.count())));
  };
}

void ApplyOffers(const std::string& responseText) {
  const auto offers = ReadRecord<DailyQuestData>(responseText);
  DataManager& data = *DataManager::instance;
  const Settings& content = *DataManager::setting;
  // With no packs the upper end is -1, and Bounded then gives 0.
  data.curDailyQuestPackIndex =
      Bounded("dayQuestId", offers.dayQuestId, 0, static_cast<int>(content.dailyQuestPackSettings.size()) - 1);
  data.curWeekQuestPackIndex =
      Bounded("weekQuesstid", offers.weekQuesstid, 0, static_cast<int>(content.weekQuestPackSettings.size()) - 1);
  data.shopOfferResourceID = Bounded("curShId", offers.curShId, 0, kMaterialCount - 1);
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
  // Has to follow the buildings read. Judged by an older level, a row for the right level in work
  // would look out of range.
  QueueBuildingTimers(login);
  login.SendWebRequest(login.getSciencesLink, big,
                       ApplyLevels<ScienceServerData>(&DataManager::scienceItemDatas, &UpgradeTimers::scienceTimers));
  QueueScienceTimers(login);
  login.SendWebRequest(login.getPlayerDailyQuestLink, big,
                       ApplyQuests(&DataManager::dailyQuestsData, TimerManager::kDailyQuest, kDayQuestPeriod,
                                   &Settings::dailyQuestPackSettings));
  login.SendWebRequest(login.getPlayerWeekQuestLink, big,
                       ApplyQuests(&DataManager::weekQuestsData, TimerManager::kWeekQuest, kWeekQuestPeriod,
                                   &Settings::weekQuestPackSettings));
  login.SendWebRequest(login.getPlayerMonthQuestLink, big,
                       ApplyQuests(&DataManager::monthQuestsData, TimerManager::kMonthQuest, kMonthQuestPeriod,
                                   &Settings::monthQuestPackSettings));

  login.SendWebRequest(login.getDailyQuestLink, "", ApplyOffers);
}

// No levels are read again, as the timer answer alone ends the finished countdowns and corrects
// the running ones.
void QueueTimerReads(LoginManager& login) {
  QueueBuildingTimers(login);
  QueueScienceTimers(login);
}

}  // namespace wk
