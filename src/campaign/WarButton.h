#pragma once

#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"

namespace wk {

// The main menu's way to the war, which so far is only announced.
class WarButton : public Component {
 public:
  void OpenWar() const { MenuManager::instance->ShowModalInfo(Localize("Modals", "45")); }
};

}  // namespace wk
