#pragma once

#include "engine/core/Component.h"

namespace wk {

// The enemies' manager for the whole run. A battle's live enemies are listed by its MissionManager.
class EnemyManager : public Component {
 public:
  static inline Handle<EnemyManager> instance;

  void Awake() override { ClaimPersistent(instance); }
};

}  // namespace wk
