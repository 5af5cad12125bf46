#pragma once

#include "engine/core/Component.h"

namespace wk {

// The one place where the player's energy changes in play.
class EnergyManager : public Component {
 public:
  static inline Handle<EnergyManager> instance;

  // Until the next restored point as of the login, in milliseconds despite its name.
  int secondsToNextAddEnergy = 0;

  void Awake() override { ClaimPersistent(instance); }

  // Spends or gains as much as fits between 0 and the cap, and posts it.
  void ChangeEnergy(int value);
  // There is a potion, and room for its energy.
  static bool CanUsePotion();
  // The caller checks that there is a potion.
  void UseEnergyPotion();
  // The restore countdown has run out. The backend counts for itself, so nothing is posted.
  void TimeRestoreEnergy();
  // In seconds.
  int TimeToFullEnergyRestored() const;
};

}  // namespace wk
