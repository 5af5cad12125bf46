/*
 * Adds battle points to the saved totals and reports a change of league. Adding points does not
 * itself check the league; that happens at login or when CheckTitle is called.
 */
#include "campaign/ExperienceManager.h"

#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/LocalNotificationManager.h"

namespace wk {

void ExperienceManager::OnEnable() { Listen(EventManager::OnLoggedIn, &ExperienceManager::CheckTitle); }

void ExperienceManager::AddExperience(float value, bool addCompany) {
  DataManager& data = *DataManager::instance;
  if (addCompany) {
    const Settings& settings = *DataManager::setting;
    const float league = settings.companyLeagueDatas.at(data.curCompanyLeagueIndex).experienceMultiplier;
    const float season = settings.seasonDatas.at(DataManager::data.curSeason).seasonMultiplier;
    // Rounded once, after both multipliers: 100 points at 1.5 and 2 add 300 here, but only the
    // plain 100 to the gallery below.
    AddSaturating(data.companyPoints, RoundToInt(league * value * season));
  }
  AddSaturating(data.rewardGalleryPoints, RoundToInt(value));
  LoginManager& login = *LoginManager::instance;
  // Sends the new totals, not the amounts added, so both sums must come first.
  login.SendWebRequest(login.setExperienceLink,
                       GetInfoP3_small{login.PlayerId(), data.companyPoints, data.warPoints, data.rewardGalleryPoints});
}

void ExperienceManager::CheckTitle() {
  // Kept because SetCompanyLeague may overwrite the index; an unchanged one announces nothing.
  const int before = DataManager::instance->curCompanyLeagueIndex;
  LoginManager::instance->SetCompanyLeague();
  if (DataManager::instance->curCompanyLeagueIndex == before) return;
  AlertIconManager::instance->AddNewTitleAlert();
  LocalNotificationManager::instance->AddNotificationToList(LocalNotificationManager::NotificationType::title, nullptr);
}

}  // namespace wk
