// The player's resources and energy.

#include <algorithm>

#include "backend/Operations.h"
#include "online/protocol/Periods.h"

namespace wk::backend {
namespace {

UpdatePlayerRes GetResources(Visit& visit, const GetInfo_small&) { return {visit.id, visit.account.resources}; }

void SetResources(Visit& visit, const UpdatePlayerRes& request) {
  for (const int amount : request.res) InRange("An amount in res", amount, 0);
  visit.account.resources = request.res;
}

CurrentEnergy GetEnergy(Visit& visit, const GetInfo_small&) {
  const Account& account = visit.account;
  const Ticks wait = DateTimeOfTicks(account.lastEnergyTick) + kEnergyPointPeriod - visit.now;
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  return {visit.id, account.energyCap, account.energy, static_cast<int>(milliseconds)};
}

// The client counts energy by its own clock and may be a point ahead, so spending more than there is takes what is
// there.
void SpendEnergy(Visit& visit, const GetInfoP1_small& request) {
  Account& account = visit.account;
  const std::int64_t spent = InRange("value", request.value, -account.energyCap, account.energyCap);
  account.energy = static_cast<int>(std::clamp<std::int64_t>(account.energy - spent, 0, account.energyCap));
}

void AddEnergyCap(Visit& visit, const GetInfoP1_small& request) {
  AddSaturating(visit.account.energyCap, InRange("value", request.value, 1));
}

// The client has already posted its balance without the potion.
void UseItem(Visit& visit, const GetInfoP1_small& request) {
  InRange("value", request.value, balance::energy_potions, balance::energy_potions);
  visit.account.energy = visit.account.energyCap;
}

}  // namespace

// As in the client, the countdown runs on while energy is full.
void RestoreEnergy(Visit& visit) {
  Account& account = visit.account;
  const DateTime lastTick = std::min(DateTimeOfTicks(account.lastEnergyTick), visit.now);
  const std::int64_t points = (visit.now - lastTick) / kEnergyPointPeriod;
  account.energy = static_cast<int>(std::min<std::int64_t>(account.energy + points, account.energyCap));
  account.lastEnergyTick = TicksOf(lastTick + points * kEnergyPointPeriod);
}

void AddBalanceOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.getResourcesLink, GetResources);
  operations.Add(paths.setResourcesLink, SetResources);
  operations.Add(paths.getEnergyLink, GetEnergy);
  operations.Add(paths.spendEnergyLink, SpendEnergy);
  operations.Add(paths.addEnergyCapLink, AddEnergyCap);
  operations.Add(paths.useItemLink, UseItem);
}

}  // namespace wk::backend
