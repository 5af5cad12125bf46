#pragma once

#include <algorithm>
#include <map>

#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

// Busy slot number to the building or science in work there.
template <class Setting>
struct WorkSlots : std::map<int, const Setting*> {
  bool Holds(const Setting& setting) const {
    return std::ranges::any_of(*this, [&](const auto& entry) { return entry.second == &setting; });
  }

  int LowestFree() const {
    int slot = 0;
    while (this->contains(slot)) ++slot;
    return slot;
  }

  // Takes the lowest free slot, unless the setting has one already.
  void Occupy(const Setting& setting) {
    if (!Holds(setting)) this->emplace(LowestFree(), &setting);
  }
};

// What the builders and the scientists are busy with. A piece of work is complete once its countdown, which bears its
// setting's itemName, is gone from TimerManager. Nothing is posted then: the backend got the level when the work began.
class UpgradeTimers : public Component {
 public:
  static inline Handle<UpgradeTimers> instance;

  WorkSlots<BuildScienceSetting> buildingTimers;
  WorkSlots<ScienceSetting> scienceTimers;

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

  void CheckTimerFinish();
  void UpgradeBuilding(const BuildScienceSetting& setting);
  void UpgradeScience(const ScienceSetting& setting);
  // Drops all work and its countdowns, for a login that turns out to be a new account's.
  void AbandonAll();
};

}  // namespace wk
