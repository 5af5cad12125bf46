#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace wk {

class SpriteRenderer;
class TextRenderer;

// A reward that drifts away from where it was earned, until its pool takes it back.
class ResourceHint : public Component {
 public:
  Handle<SpriteRenderer> icon;
  Handle<TextRenderer> text;

  // The angle is counted from straight up.
  void SetHint(Sprite iconSprite, float amount, float angle, float speed);

 private:
  Routine Drift(float angle, float speed);
};

}  // namespace wk
