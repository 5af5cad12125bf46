#pragma once

#include "engine/core/Component.h"

namespace wk {

// Turns a battle's points into the lifetime totals behind the reward gallery and the campaign's leagues.
class ExperienceManager : public Component {
 public:
  static inline Handle<ExperienceManager> instance;

  // Every battle counts for the gallery; `addCompany` is for a won campaign mission.
  void AddExperience(float value, bool addCompany);
  // Works out the league again, and announces a new one.
  void CheckTitle();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;
};

}  // namespace wk
