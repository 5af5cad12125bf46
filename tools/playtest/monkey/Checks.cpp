/*
 * Guards rules that hold whatever the player does, and compares an account before and after a
 * restart. CheckState throws at the first broken rule. PresentEarnings flattens the account into
 * named numbers, and CheckEarningsAre takes such a record from earlier and throws at the first
 * number that differs.
 */
#include "playtest/monkey/Checks.h"

#include <fmt/format.h>

#include "battle/flow/SpellManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "playtest/Playtest.h"
#include "state/DataManager.h"

namespace wk {
namespace {

// The test for finiteness is needed besides the sign, because NaN < 0 is false and infinity is not
// negative.
void CheckAmount(std::string_view name, float amount) {
  if (!std::isfinite(amount) || amount < 0) throw PlaytestError(fmt::format("{} is {}", name, amount));
}

}  // namespace

void CheckState() {
  const DataManager& data = *DataManager::instance;
  // Walks the types by number, so they must run from 0 without gaps. A type added after
  // energy_potion is not checked until this bound moves.
  for (int index = 0; index <= static_cast<int>(ResourceType::energy_potion); ++index) {
    const auto type = static_cast<ResourceType>(index);
    CheckAmount(fmt::format("resource {} of the account", index), data.resources.Amount(type));
    CheckAmount(fmt::format("resource {} of the battle", index), data.resourcesForMission.Amount(type));
  }
  CheckAmount("energy", data.curEnergy);
  // The spell manager may be absent, as outside a battle, and then there is no mana to check.
  if (SpellManager::instance) CheckAmount("mana", SpellManager::instance->curMana);

  const Object* alert = FindWindow(SingletoneCanvasManager::instance->panels, "No Connection Alert");
  if (alert->ActiveSelf()) throw PlaytestError("the game has lost its backend");
}

// The names carry the index, as in "copies of volume 3", so that a difference can be reported by
// name. The account's id is among them, so a restart that ends in another account shows up too.
Earnings PresentEarnings() {
  const DataManager& data = *DataManager::instance;
  Earnings earnings = {{"account", data.allPlayerData.loginID},
                       {"energy cap", data.maxEnergy},
                       {"last mission won", data.maxCompletedLevel},
                       {"campaign points", data.companyPoints},
                       {"war points", data.warPoints},
                       {"gallery points", data.rewardGalleryPoints},
                       {"gallery rewards", data.rewardGalleryReceived}};
  const auto add = [&earnings](std::string_view kind, int index, int value) {
    earnings[fmt::format("{} {}", kind, index)] = value;
  };
  const auto amounts = LoginManager::instance->ResourcesToServerData({}, false).res;
  for (int place = 0; place < balance::places; ++place) add("balance", place, amounts[place]);
  for (const auto& [mission, won] : data.maxCompletedDifficulty) add("difficulties of mission", mission, won);
  for (const auto& [volume, copies] : data.volumes) add("copies of volume", volume, copies);
  for (const auto& [slot, volume] : data.volumeSlots) add("volume in slot", slot, volume);
  for (const auto& [index, achievement] : data.achivementDatas)
    add("rewards of achievement", index, achievement.curLevel);
  return earnings;
}

void CheckEarningsAre(const Earnings& expected) {
  Earnings before = expected, after = PresentEarnings();
  // What only one side names counts as 0 on the other.
  for (const auto& [name, value] : after) before.try_emplace(name);
  // Walks the names of both sides, since those found only afterwards were added above. A volume
  // missing before and held twice after is reported as changed from 0 to 2; one that vanished
  // reads as 0 through after[name].
  for (const auto& [name, value] : before) {
    if (after[name] == value) continue;
    throw PlaytestError(fmt::format("a restart changed '{}' from {} to {}", name, value, after[name]));
  }
}

}  // namespace wk
