#pragma once

#include "frame/MenuManager.h"

namespace wk {

// Shows a new player's supplies. It grants nothing: the tutorial's start reward does.
class StartResourcesPopup : public Component {
 public:
  void GetResources() { MenuManager::instance->CloseModal(); }
};

}  // namespace wk
