#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wk {

// Closes its object on any tap that does not land on one of the objects to ignore, or on a part of one.
class CloseOnTap : public Component {
 public:
  std::vector<Handle<Object>> objectToIgnore;
  bool destroyOnClose = false;

  void Update() override;
};

class OnPressEscape : public Component {
 public:
  Signal<> actionOnEscape;

  void Update() override;
};

class OnDisableAction : public Component {
 public:
  Signal<> actionToDo;

  void OnDisable() override { actionToDo.Raise(); }
};

}  // namespace wk
