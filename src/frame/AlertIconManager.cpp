/*
 * Lights and puts out the main menu's badges, including for events that come while the menu does
 * not exist. Each event becomes an Action, which AddAction runs at once if the menu is there and
 * otherwise keeps in alertActionList_. OnMenuShown asks the server for its alerts and runs what
 * has waited. The Remove methods put badges out, and two of them also forget the finished building
 * or science.
 */
#include "frame/AlertIconManager.h"

#include <algorithm>
#include <utility>

#include "campaign/RewardGalleryManager.h"
#include "frame/EventManager.h"
#include "frame/MainMenuLinks.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using Links = MainMenuLinks;

using Badge = Handle<Object> Links::*;

// Null outside the main menu.
Object* Find(Badge badge) { return Links::instance ? ((*Links::instance).*badge).Get() : nullptr; }
bool IsLit(Badge badge) { return Find(badge) && Find(badge)->ActiveSelf(); }

// Without a menu this does nothing, so callers need not check for one.
void Light(Badge badge, bool lit) {
  if (Object* object = Find(badge)) object->SetActive(lit);
}

void ShowServerAlerts(const std::string& answer) {
  const AlertData& alerts = DataManager::instance->alertData = ReadJson<AlertData>(answer);
  // A flag that is false puts its badge out, so most badges follow the answer both ways.
  Light(&Links::mailAlert, alerts.new_mail);
  // The answer comes after the waiting badges were lit, and must not put out the one that leads to a new title.
  Light(&Links::profileAlert, alerts.new_profile || IsLit(&Links::titleAlert));
  Light(&Links::ratingAlert, alerts.new_rating);
  Light(&Links::settingAlert, alerts.new_setting);
  Light(&Links::questAlert, alerts.new_dailyQuest);
}

}  // namespace

void AlertIconManager::OnEnable() {
  Listen(EventManager::OnLoggedIn, &AlertIconManager::OnMenuShown);
  Listen(EventManager::OnSceneLoaded, &AlertIconManager::OnMenuShown);
  Listen(EventManager::OnTimerFinish, &AlertIconManager::CheckAdsChestAlert);
  // The action keeps the setting's address, perhaps until a later scene, so the setting must
  // outlive both the queue and readyBuilding.
  Listen(EventManager::OnBuildingFinished, [this](const BuildScienceSetting& building) {
    AddAction({.badges = {&Links::castleAlert, &Links::cityHallAlert}, .building = &building});
  });
  Listen(EventManager::OnScienceLearned, [this](const ScienceSetting& science) {
    AddAction({.badges = {&Links::academyAlert_1}, .science = &science});
  });
}

void AlertIconManager::AddAction(const Action& action) {
  if (Links::instance) return Run(action);
  // An equal action is queued once: three new items found away from the menu leave a single entry.
  if (std::ranges::count(alertActionList_, action) == 0) alertActionList_.push_back(action);
}

void AlertIconManager::Run(const Action& action) {
  for (const auto badge : action.badges) Light(badge, true);
  // An action without a building leaves the earlier one in place, so a new item does not wipe
  // readyBuilding. A later building replaces it.
  if (action.building) readyBuilding = action.building;
  if (action.science) readyScience = action.science;
}

void AlertIconManager::OnMenuShown() {
  LoginManager& login = *LoginManager::instance;
  // Login and scene loading both lead here, in whichever order they come. Until the menu exists
  // and the player is logged in, the queue is left untouched.
  if (!Links::instance || !login.loggedIn) return;
  login.SendWebRequest(login.alertLink, GetInfo_small{login.PlayerId()}, ShowServerAlerts);
  Light(&Links::rewardGalleryAlert, RewardGalleryManager::RewardWaits());
  // The queue is emptied as it is taken, so the next time the menu is shown these badges are not
  // lit again.
  for (const Action& action : std::exchange(alertActionList_, {})) Run(action);
}

void AlertIconManager::AddNewItemAlert() { AddAction({{&Links::inventoryAlert}}); }
// Both badges are lit because the one on the profile leads to the one on the titles; each is put
// out by its own method.
void AlertIconManager::AddNewTitleAlert() { AddAction({{&Links::profileAlert, &Links::titleAlert}}); }

void AlertIconManager::CheckAdsChestAlert() {
  // The handler is not told which timer ended, so it asks about the chest's timer itself.
  if (TimerManager::instance->IsRunning(TimerManager::kChestReward)) return;
  AddAction({{&Links::shopAlert, &Links::shopOffersAlert}});
}

// The Remove methods act on the badges present now and leave the queue alone, so a waiting action
// still lights its badge later.
void AlertIconManager::RemoveQuestAlert() { Light(&Links::questAlert, false); }
void AlertIconManager::RemoveShopAlert() { Light(&Links::shopAlert, false); }
void AlertIconManager::RemoveShopOfferAlert() { Light(&Links::shopOffersAlert, false); }
void AlertIconManager::RemoveProfileAlert() { Light(&Links::profileAlert, false); }
void AlertIconManager::RemoveTitleAlert() { Light(&Links::titleAlert, false); }
void AlertIconManager::RemoveRewardGalleryAlert() { Light(&Links::rewardGalleryAlert, false); }
void AlertIconManager::RemoveNewItemAlert() { Light(&Links::inventoryAlert, false); }

// This puts out the badges but keeps readyBuilding; RemoveReadyBuildingAlert clears both.
void AlertIconManager::RemoveSecondBuilderAlert() {
  Light(&Links::castleAlert, false);
  Light(&Links::cityHallAlert, false);
}

void AlertIconManager::RemoveReadyBuildingAlert() {
  RemoveSecondBuilderAlert();
  readyBuilding = nullptr;
}

void AlertIconManager::RemoveSecondScientistAlert() {
  Light(&Links::academyAlert_1, false);
  Light(&Links::academyAlert_2, false);
}

// Unlike the method above, this also forgets readyScience. The two share academyAlert_1, so either
// one puts it out.
void AlertIconManager::RemoveReadyScienceAlert() {
  Light(&Links::academyAlert_1, false);
  Light(&Links::academyVolumeButtonAlert, false);
  readyScience = nullptr;
}

}  // namespace wk
