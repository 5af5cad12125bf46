#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wk {

class Text;

// Shows the average frame rate.
class fpsMeter : public Component {
 public:
  static inline Handle<fpsMeter> instance;

  Handle<Text> text;
  float frequency = 1;  // seconds between readings
  float timer = 0;
  float fps = 0;
  std::vector<int> fpsList;

  void Awake() override { ClaimPersistent(instance); }
  void Update() override;
};

}  // namespace wk
