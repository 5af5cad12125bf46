#pragma once

#include "engine/core/Component.h"

namespace wk {

// Asks for the tutorial's packs that belong to a moment of a battle rather than to its beginning.
class BattleLessons : public Component {
 public:
  // The last thing that the results show.
  Handle<Object> resultButton;

  void OnEnable() override;

 private:
  void OnStartWave();
  void OnCompleteWave();
  Routine CheerFirstWin();
};

}  // namespace wk
