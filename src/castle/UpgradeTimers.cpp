/*
 * Notices that building or research countdowns have ended and raises the levels they were for. The
 * timer event does not tell the handler which one ended, so CheckTimerFinish compares both slot
 * maps with TimerManager and handles whatever has finished in one pass.
 */
#include "castle/UpgradeTimers.h"

#include "campaign/AchivementCollector.h"
#include "castle/BuildScienceManager.h"
#include "castle/ScienceManager.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "store/LocalNotificationManager.h"

namespace wk {
namespace {

// Entries leave the slots as they are collected, so a check set off by a listener during the pass
// does not find them again and raise a level twice.
template <class Setting>
std::vector<const Setting*> TakeFinished(WorkSlots<Setting>& slots) {
  std::vector<const Setting*> finished;
  std::erase_if(slots, [&](const auto& entry) {
    if (TimerManager::instance->IsRunning(entry.second->itemName)) return false;
    finished.push_back(entry.second);
    return true;
  });
  return finished;
}

// The slots must go along with the countdowns: an entry left without its countdown would count as
// finished at the next check and gain a level.
void Abandon(auto& slots) {
  for (const auto& [slot, setting] : slots) TimerManager::instance->timerDictionary.erase(setting->itemName);
  slots.clear();
}

}  // namespace

void UpgradeTimers::OnEnable() { Listen(EventManager::OnTimerFinish, &UpgradeTimers::CheckTimerFinish); }

// The slots are freed first, so that a window which refreshes on the news sees its builder idle.
void UpgradeTimers::CheckTimerFinish() {
  const auto buildings = TakeFinished(buildingTimers);
  const auto sciences = TakeFinished(scienceTimers);
  for (const BuildScienceSetting* building : buildings) {
    // The level rises before the event, so listeners already read the new one.
    UpgradeBuilding(*building);
    EventManager::OnBuildingFinished.Raise(*building);
  }
  for (const ScienceSetting* science : sciences) {
    UpgradeScience(*science);
    EventManager::OnScienceLearned.Raise(*science);
  }
}

void UpgradeTimers::UpgradeBuilding(const BuildScienceSetting& setting) {
  ++DataManager::instance->buildScienceItemDatas[setting.itemIndex].level;
  EventManager::OnBuyBuilding.Raise();
  // The level counts even when these two objects do not exist at the moment the countdown ends.
  if (LocalNotificationManager::instance) LocalNotificationManager::instance->AddOfflineNotification(setting);
  if (BuildScienceManager::instance) BuildScienceManager::instance->Refresh();
}

void UpgradeTimers::UpgradeScience(const ScienceSetting& setting) {
  ++DataManager::instance->scienceItemDatas[setting.itemIndex].level;
  if (ScienceManager::instance) ScienceManager::instance->Refresh();
  if (AchivementCollector::instance) AchivementCollector::instance->CheckLearnedScience(setting);
}

void UpgradeTimers::AbandonAll() {
  Abandon(buildingTimers);
  Abandon(scienceTimers);
}

}  // namespace wk
