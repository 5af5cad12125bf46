/*
 * Changes the energy held in DataManager by spending, gaining, potion or countdown, and raises
 * OnChangeEnergy after each change so that listeners read the new amount. Spending, gains and
 * potions are also sent to the backend.
 */
#include "castle/EnergyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "online/protocol/Periods.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"

namespace wk {

void EnergyManager::ChangeEnergy(int value) {
  DataManager& data = *DataManager::instance;
  // Here missions cost nothing: no change, no request and no event. Gains still go through.
  if (value < 0 && (data.isTesterBuild || data.noEnergyForMissions)) return;
  Log::Info("Change energy {}", value);

  // With 3 of 10 points, -5 is applied as -3 and +20 as +7.
  const int applied = std::min(std::max(value, -data.curEnergy), data.maxEnergy - data.curEnergy);
  LoginManager& login = *LoginManager::instance;
  // The request carries the amount spent, so a gain is sent as a negative number.
  login.SendWebRequest(login.spendEnergyLink, GetInfoP1_small{login.PlayerId(), -applied});
  data.curEnergy += applied;
  EventManager::OnChangeEnergy.Raise();
}

bool EnergyManager::CanUsePotion() {
  const DataManager& data = *DataManager::instance;
  return data.resources.energyPotion > 0 && data.curEnergy < data.maxEnergy;
}

void EnergyManager::UseEnergyPotion() {
  ResourceManager::instance->RemoveResources(Resource{.energyPotion = 1});
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.useItemLink, GetInfoP1_small{login.PlayerId(), balance::energy_potions});
  // Fills up to the cap, however much was missing.
  DataManager::instance->curEnergy = DataManager::instance->maxEnergy;
  EventManager::OnChangeEnergy.Raise();
}

void EnergyManager::TimeRestoreEnergy() {
  DataManager& data = *DataManager::instance;
  if (data.curEnergy >= data.maxEnergy) return;
  ++data.curEnergy;
  Log::Info("Restore energy +1");
  EventManager::OnChangeEnergy.Raise();
  EventManager::OnRestoreEnergy.Raise();
}

// The running countdown covers the first missing point and full periods cover the others: 3
// missing with 40 seconds left make 40 plus two periods.
int EnergyManager::TimeToFullEnergyRestored() const {
  const int missing = DataManager::instance->maxEnergy - DataManager::instance->curEnergy;
  if (missing <= 0) return 0;
  // With the cap at the top, that may be more seconds than an int holds.
  return RoundToInt(TimerManager::instance->timeToRestoreEnergy + (missing - 1.0) * kEnergyPointPeriod.count());
}

}  // namespace wk
