#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wk {

// Tells how long the backend's day still lasts: its quests, its daily card and the shop's offer all end with it.
class DayManager : public Component {
 public:
  static inline Handle<DayManager> instance;

  // "01:02:05"
  std::string CountdownText() const;
  // "1h 2m"
  std::string TimeToNewDay() const;

  void Awake() override { ClaimPersistent(instance); }
};

}  // namespace wk
