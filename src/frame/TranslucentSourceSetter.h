#pragma once

#include "engine/core/Component.h"

namespace wk {

class Backdrop;

// Ties a blurred backdrop to the blur source of the scene's camera.
class TranslucentSourceSetter : public Component {
 public:
  Handle<Backdrop> translucentImage;

  void OnEnable() override;
};

}  // namespace wk
