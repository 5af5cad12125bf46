/*
 * Rebuilds the set of local notifications from the current game state whenever the player leaves,
 * and clears it on return. Starting and quitting run through the same OnAppFocus, so it is the one
 * place that decides what is scheduled. The setters choose a text key and its placeholders, and
 * Push localizes and schedules the result.
 */
#include "store/PushNotificationManager.h"

#include "castle/EnergyManager.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Log.h"
#include "engine/services/Notifications.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

constexpr int kReturnDelay = 24 * 60 * 60;
// With 30 as the maximum, 29 energy schedules nothing and 28 does.
constexpr int kLeastMissingEnergy = 2;

// The whole message goes into the title and the body stays empty. It is localized now, in the
// language in use when the player leaves.
void Push(std::string_view key, int delaySeconds, std::initializer_list<Placeholder> placeholders = {}) {
  const std::string title = Localize("Push Notifications", key, placeholders);
  Notifications::Get().Schedule(title, "", delaySeconds);
  Log::Info("Add local push '{}'", title);
}

}  // namespace

void PushNotificationManager::OnAppFocus(bool focused) {
  // Cancelling comes first in both directions. Losing focus and then quitting would otherwise
  // schedule everything twice, and switching notifications off would leave the earlier ones
  // waiting.
  Notifications::Get().CancelAll();
  if (focused || !DataManager::instance->settingData.pushOn) return;
  SetReturnInGamePush(kReturnDelay);
  SetFullEnergyPush(EnergyManager::instance->TimeToFullEnergyRestored());
  CheckBuildingAndSciences();
}

void PushNotificationManager::SetReturnInGamePush(int delaySeconds) const { Push("10", delaySeconds); }

void PushNotificationManager::SetFullEnergyPush(int delaySeconds) const {
  const DataManager& player = *DataManager::instance;
  if (player.maxEnergy - player.curEnergy >= kLeastMissingEnergy) Push("0", delaySeconds);
}

void PushNotificationManager::SetBuildingReadyPush(const std::string& buildingName, int level, int delaySeconds) const {
  Push("2", delaySeconds, {{"<name>", buildingName}, {"<num>", level}});
}

void PushNotificationManager::SetScienceLearnedPush(const std::string& scienceName, int level, int delaySeconds) const {
  Push("1", delaySeconds, {{"<name>", scienceName}, {"<num>", level}});
}

// Timers are looked up by itemName, while the text shown comes from itemName_key. An entry whose
// timer is not running is skipped, and the others get one notification each.
void PushNotificationManager::CheckBuildingAndSciences() const {
  const TimerManager& timers = *TimerManager::instance;
  for (const auto& [slot, building] : UpgradeTimers::instance->buildingTimers) {
    if (!timers.IsRunning(building->itemName)) continue;
    SetBuildingReadyPush(Localize("Buildings", building->itemName_key), BuildingNextLevel(*building),
                         timers.SecondsLeft(building->itemName));
  }
  for (const auto& [slot, science] : UpgradeTimers::instance->scienceTimers) {
    if (!timers.IsRunning(science->itemName)) continue;
    SetScienceLearnedPush(Localize(science->NameCategory(), science->itemName_key), ScienceNextLevel(*science),
                          timers.SecondsLeft(science->itemName));
  }
}

// Stored levels count from 0, so a stored 3 is shown as 4 and the work in progress leads to 5,
// which is 3 + 2.
int PushNotificationManager::BuildingNextLevel(const BuildScienceSetting& setting) {
  return DataManager::instance->Level(setting) + 2;
}

int PushNotificationManager::ScienceNextLevel(const ScienceSetting& setting) {
  return DataManager::instance->Level(setting) + 2;
}

}  // namespace wk
