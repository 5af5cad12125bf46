/*
 * Turns a building's finished level or a new title into notices and leads them to a window in the
 * main menu. A notice waits in `notificationItems` until the player is logged in and in the menu,
 * then joins the queue of windows, and its content is composed only when its turn comes. The names
 * of running builds are saved whenever the app loses focus or quits; a later run compares them
 * with the timers still running to find what was finished meanwhile.
 */
#include "store/LocalNotificationManager.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/records/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

using NotificationType = LocalNotificationManager::NotificationType;

// Tower unlocks give a notice only for a tower building that has its tower setting. Upgrades of a
// kind not listed here pass without one.
std::optional<NotificationType> NoticeFor(BuildScienceUpType unlock, const BuildScienceSetting& building) {
  const bool ofTower = building.type == BuildScienceType::tower && building.towerSetting;
  switch (unlock) {
    case BuildScienceUpType::unlock_tower:
      return ofTower ? std::optional(NotificationType::fortification) : std::nullopt;
    case BuildScienceUpType::unlock_skill:
      return ofTower ? std::optional(NotificationType::specialization) : std::nullopt;
    case BuildScienceUpType::unlock_spell: return NotificationType::spell;
    case BuildScienceUpType::wall: return NotificationType::wall;
    case BuildScienceUpType::market: return NotificationType::market;
    case BuildScienceUpType::unlock_sciences: return NotificationType::academy;
    case BuildScienceUpType::magic: return NotificationType::mage_guild;
    default: return std::nullopt;
  }
}

// Level 0 is the first built level, as an unbuilt building has a negative one. The level is read
// when the notice is shown, so a smithy that has reached level 1 by then is not reported.
void ReportFirstLevel(const BuildScienceSetting& building) {
  static const std::map<std::string, std::string> kEvents{
      {"smithy", "Build_Smithy"}, {"ballista-workshop", "Build_Ballista_Workshop"}, {"market", "Build_Market"}};
  const auto event = kEvents.find(building.id);
  if (event != kEvents.end() && DataManager::instance->Level(building) == 0) {
    AnalyticsManager::instance->SendEvent(event->second);
  }
}

}  // namespace

void LocalNotificationManager::OnEnable() {
  // A notice queued before the login or outside the menu gets its chance at these two events. They
  // may come in either order, since ShowNotification tests both conditions itself.
  Listen(EventManager::OnLoggedIn, &LocalNotificationManager::ShowNotification);
  Listen(EventManager::OnSceneLoaded, &LocalNotificationManager::ShowNotification);
}

void LocalNotificationManager::AddOfflineNotification(const BuildScienceSetting& setting) {
  const int level = DataManager::instance->Level(setting);
  if (level < 0) return;
  // Remembered so that CheckFinishedOfflineBuild does not announce the building again when the
  // last run's list names it too.
  announced_.insert(&setting);
  const BuildScienceLevel& record = setting.buildScienceLevels.at(level);
  if (const auto type = NoticeFor(record.upType, setting)) AddNotificationToList(*type, &setting);
  // An enhancement that comes with a tower is told of in the tower's notice.
  if (record.addUpType == BuildScienceUpType::unlock_skill) return;
  if (const auto type = NoticeFor(record.addUpType, setting)) AddNotificationToList(*type, &setting);
}

void LocalNotificationManager::AddNotificationToList(NotificationType type, const BuildScienceSetting* buildSetting) {
  notificationItems.push_back({type, buildSetting});
  // In the menu no scene load may follow to prompt the showing, so a routine does it. Elsewhere
  // the notice stays in the list until the next login or scene load.
  if (SceneLoader::InMainMenu() && !waitToShowNotifCoroutine_)
    waitToShowNotifCoroutine_ = StartRoutine(WaitToShowCor());
}

Routine LocalNotificationManager::WaitToShowCor() {
  co_await NextFrame();
  while (SceneLoader::instance->sceneIsLoading) co_await NextFrame();
  ShowNotification();
}

void LocalNotificationManager::ShowNotification() {
  if (!SceneLoader::InMainMenu() || !LoginManager::instance->loggedIn || notificationItems.empty()) return;
  // The coroutine takes the item by value, so the item can leave the list long before its window
  // opens.
  StartPanelsShowQueue::instance->AddToQueue(ShowInTurnCor(notificationItems.front()));
  notificationItems.pop_front();
}

// The window is filled only now, since until now it may have been showing an earlier notice.
Routine LocalNotificationManager::ShowInTurnCor(NotificationItem item) {
  while (!SingletoneCanvasManager::instance->PanelsIsClosed()) co_await NextFrame();
  // The player may have left the menu while the notice waited its turn. Putting it back at the
  // front keeps the order, and a later login or scene load tries it again.
  if (!SceneLoader::InMainMenu() || SceneLoader::instance->sceneIsLoading) {
    notificationItems.push_front(item);
    co_return;
  }
  const DataManager& data = *DataManager::instance;
  // The level or title may have changed since the notice was queued. Compose uses it as an index
  // with `at`, which would throw on a negative one.
  if ((item.buildingSetting ? data.Level(*item.buildingSetting) : data.curCompanyLeagueIndex) < 0) co_return;

  const Notice notice = Compose(item);
  descriptionText->text = notice.text;
  icon->sprite = notice.icon;
  follow_ = notice.follow;
  // Hidden takes the button away altogether, while disabled leaves it in view, dimmed and without
  // effect.
  button2->Owner().SetActive(notice.secondButton != Notice::SecondButton::hidden);
  button2->interactable = notice.secondButton == Notice::SecondButton::shown;
  button2->Owner().Require<CanvasGroup>().alpha = button2->interactable ? 1 : 0.3f;
  if (item.buildingSetting) ReportFirstLevel(*item.buildingSetting);
  if (item.type == NotificationType::market) TutorialManager::instance->ShowTutorialPack(TutorialPackType::market);
  Routine showing =
      StartPanelsShowQueue::instance->ShowPanelCor("Notification", StartPanelsShowQueue::PanelType::singletone_modal);
  co_await showing;
}

void LocalNotificationManager::CloseNotification() { SingletoneCanvasManager::instance->ClosePanel(); }

// A notice shown just as a battle was being set off stays open into it, where the menu that it leads to is gone.
void LocalNotificationManager::FollowNotification() {
  CloseNotification();
  // Taken out before it is called, so a second press finds nothing to follow.
  const auto follow = std::exchange(follow_, {});
  if (follow && SceneLoader::InMainMenu()) follow();
}

// A mobile system can end an app in the background without a further call, so the loss of focus
// counts as the last chance to save.
void LocalNotificationManager::OnAppFocus(bool focused) {
  if (!focused) SaveCurBuildTimers();
}

void LocalNotificationManager::SaveCurBuildTimers() const {
  // Until the last run's list has been read, writing would lose its notices.
  if (!offlineChecked) return;
  std::vector<std::string> lines;
  for (const auto& [name, timer] : TimerManager::instance->timerDictionary) {
    // The dictionary can hold timers of other things; only those named after a building belong in
    // the list.
    if (DataManager::instance->buildSetting_name.contains(name)) lines.push_back("  " + WriteJson(name));
  }
  // An empty list is written as well, or builds from an earlier save would be announced again.
  const std::string json = lines.empty() ? "[]" : fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
  Preferences::Get().SetText(buildStartedTimers_saveKey, json);
  Log::Info("Build timers = {}", json);
}

void LocalNotificationManager::CheckFinishedOfflineBuild() {
  // Before the login the flag stays unset, so the check can still be made later. Once set, it
  // limits the check to one a run and allows SaveCurBuildTimers to write.
  if (!LoginManager::instance->loggedIn || std::exchange(offlineChecked, true)) return;
  const std::string json = Preferences::Get().Text(buildStartedTimers_saveKey);
  if (json.empty()) return;
  const auto& buildings = DataManager::instance->buildSetting_name;
  for (const std::string& name : ReadJson<std::vector<std::string>>(json)) {
    const auto found = buildings.find(name);
    // If the list names two buildings and the timer of one still runs, only the other is
    // announced. A name that the settings do not know is passed over.
    if (found == buildings.end() || TimerManager::instance->IsRunning(name)) continue;
    if (!announced_.contains(found->second)) AddOfflineNotification(*found->second);
  }
}

// The level is changed first because the notice's content comes from the building's current level,
// not from the queued item.
void LocalNotificationManager::TestNotice(NotificationType type, int buildingIndex, int level) {
  DataManager::instance->buildScienceItemDatas[buildingIndex].level = level;
  AddNotificationToList(type, DataManager::setting->Building(buildingIndex));
}

void LocalNotificationManager::TestMarket() { TestNotice(NotificationType::market, kMarketIndex, 0); }
void LocalNotificationManager::TestBallista() {
  TestNotice(NotificationType::specialization, kBallistaWorkshopIndex, 0);
}
void LocalNotificationManager::TestAcademy(int level) { TestNotice(NotificationType::academy, kAcademyIndex, level); }

}  // namespace wk
