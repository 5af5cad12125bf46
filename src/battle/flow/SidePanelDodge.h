#pragma once

#include "engine/core/Component.h"

namespace wk {

class Box;

// Slides the view aside when the side panel opens over the very thing it is about, and back when the panel closes.
class SidePanelDodge : public Component {
 public:
  Handle<Box> covered;  // where the open panel lies

  void Update() override;

 private:
  float Overlap(const Object& subject) const;

  Handle<Object> subject_;
  // World units to the right.
  float shift_ = 0;
  float goal_ = 0;
};

}  // namespace wk
