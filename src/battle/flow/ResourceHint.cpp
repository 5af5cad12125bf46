#include "battle/flow/ResourceHint.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

namespace wk {

void ResourceHint::SetHint(Sprite iconSprite, float amount, float angle, float speed) {
  // In step with the zoom, so that it is always the same size on the screen.
  Owner().localScale = Vec2(0.002f * Camera::main->orthographicSize);
  icon->sprite = iconSprite;
  text->text = "+" + FloatText(amount);
  StartRoutine(Drift(angle, speed));
}

Routine ResourceHint::Drift(float angle, float speed) {
  const Vec2 velocity = DirectionOf(90 + angle) * speed;
  while (true) {
    Owner().localPosition += velocity * Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace wk
