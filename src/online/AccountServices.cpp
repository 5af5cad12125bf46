// LoginManager: what ties the player's local state to the backend's form of it.

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Materials travel as whole tenths: 12.5 wood goes out as 125 and is divided back to 12.5 on
// reading.
constexpr float kTenths = 10;

constexpr std::pair<balance::Place, float Resource::*> kMaterialPlaces[] = {
    {balance::wood, &Resource::wood}, {balance::stone, &Resource::stone},   {balance::crystal, &Resource::crystal},
    {balance::gem, &Resource::gem},   {balance::sulfur, &Resource::sulfur}, {balance::iron, &Resource::iron},
    {balance::gold, &Resource::gold}};

constexpr std::pair<balance::Place, int Resource::*> kCounterPlaces[] = {
    {balance::coins, &Resource::coins},
    {balance::energy_potions, &Resource::energyPotion},
    {balance::talant_medals, &Resource::talantMedal},
    {balance::drawings, &Resource::drawing}};

// From 0 to the largest integer, however large the amount.
int Count(double amount) { return std::max(0, RoundToInt(amount)); }

// -1 below the first threshold.
int LeagueIndex(const auto& leagues, int points) {
  // Needs the thresholds in ascending order. With 0, 100 and 300, a player with 150 points stops
  // at 300, index 2, which gives league 1; exactly 100 points give 1 as well. Past the last
  // threshold the search stops at the end, which gives the last league.
  const auto above = std::ranges::find_if(leagues, [&](const auto& league) { return league.pointsToGet > points; });
  return static_cast<int>(above - leagues.begin()) - 1;
}

}  // namespace

int LoginManager::PlayerId() { return DataManager::instance->allPlayerData.loginID; }

// Works out the totals after the change without storing them in data.resources. Spending more than
// is held gives 0, since Count cuts off negatives.
UpdatePlayerRes LoginManager::ResourcesToServerData(const Resource& addResource, bool add) {
  DataManager& data = *DataManager::instance;
  const float sign = add ? 1 : -1;
  UpdatePlayerRes total{PlayerId()};
  for (const auto& [place, material] : kMaterialPlaces) {
    total.res[place] = Count((data.resources.*material + addResource.*material * sign) * kTenths);
  }
  for (const auto& [place, counter] : kCounterPlaces) {
    // Summed in double, so that two large counts cannot overflow an int before Count limits them,
    // nor lose single units as a float would above 16,777,216.
    total.res[place] = Count(data.resources.*counter + addResource.*counter * double{sign});
  }

  // A raised energy cap goes in a request of its own and takes effect here at once, without
  // waiting for the answer. Spending never lowers the cap.
  if (add && addResource.add_energy >= 1) {
    SendWebRequest(addEnergyCapLink, GetInfoP1_small{PlayerId(), addResource.add_energy});
    data.maxEnergy = Count(static_cast<double>(data.maxEnergy) + addResource.add_energy);
    EventManager::OnChangeEnergy.Raise();
  }
  return total;
}

// The reverse of ResourcesToServerData. Listeners are told once, after the last amount is in, so
// they never see old and new amounts mixed.
void LoginManager::SaveServerDataToResources(const UpdatePlayerRes& serverRes) {
  Resource& resources = DataManager::instance->resources;
  for (const auto& [place, material] : kMaterialPlaces) {
    resources.*material = static_cast<float>(serverRes.res[place]) / kTenths;
  }
  for (const auto& [place, counter] : kCounterPlaces) resources.*counter = serverRes.res[place];
  EventManager::OnChangeResources.Raise();
}

void LoginManager::SetCompanyLeague() {
  DataManager& data = *DataManager::instance;
  data.curCompanyLeagueIndex = LeagueIndex(DataManager::setting->companyLeagueDatas, data.companyPoints);
}

void LoginManager::SetWarLeague() {
  DataManager& data = *DataManager::instance;
  data.curWarLeagueIndex = LeagueIndex(DataManager::setting->warLeagueDatas, data.warPoints);
}

// Sends the name, avatar and frame along with the settings, so a change to any of them must be in
// the local data before the call.
void LoginManager::SaveSettings() {
  const DataManager& data = *DataManager::instance;
  const AllPlayerData& player = data.allPlayerData;
  SendWebRequest(sendPlayerDataLink, SetPlayerLoginData{player.loginID, player.nickName, WriteJson(data.settingData),
                                                        player.avatarID, player.frameID});
}

void LoginManager::SendReadAllMails() {
  for (const MailData& mail : DataManager::instance->mailDatas) {
    SendWebRequest(setMailReadLink, GetInfoP1_small{PlayerId(), mail.mailId});
  }
}

std::map<int, AchivementData> LoginManager::DeserializeDictionaryAchivement(const std::string& json) {
  return DeserializeDictionary<std::map<int, AchivementData>>(json);
}

// Nothing local is wiped until the backend has answered; if the request fails for good, the local
// data stays.
void LoginManager::DeleteAccount() {
  SendWebRequest(deleteAccountLink, GetInfo_small{PlayerId()},
                 std::bind_front(&LoginManager::ProcessDeleteAccount, this));
}

void LoginManager::ProcessDeleteAccount(const std::string&) {
  // The account is gone, and the backend would refuse whatever is still queued for it.
  Disconnect();
  // Started after Disconnect, which stops all routines and would stop this one too.
  StartRoutine(DeleteAccountCor());
}

Routine LoginManager::DeleteAccountCor() {
  DataManager::ClearData();
  // Quitting saves, and would write the wiped keys back.
  Preferences::Get().Close();
  co_await NextFrame();
  co_await NextFrame();
  World::Get().RequestQuit();
}

}  // namespace wk
