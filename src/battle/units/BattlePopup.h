#pragma once

#include "engine/core/Component.h"

namespace wk {

// A popup that is filled first and shown a frame later. It sits on an object that stays active, outside `popup`.
class BattlePopup : public Component {
 public:
  Handle<Object> popup;

  // For the PopupManager, which has hidden the other popups.
  void ShowPopup();
  virtual void UpdatePopup() = 0;

 protected:
  // A handler for the events that an open popup follows.
  void UpdateIfShown();

 private:
  Routine Show();

  // Shared, so that a popup that is asked for cancels one that is still waiting.
  static inline RoutineHandle showing_;
};

}  // namespace wk
