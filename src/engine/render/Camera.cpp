/*
 * Draws the world through the camera enabled last and works out the mapping from world units to
 * screen pixels.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

void Camera::DrawMain(DrawList& list) {
  if (!main) return;
  list.background = main->background;
  list.saturation = main->grade.saturation;
  WorldRenderer::DrawAll(list, main->WorldToScreen());
  // The world's saturation must not carry over into what is drawn after it.
  list.saturation = 1;
  list.Grade(main->grade.tint, main->grade.vignette);
}

float Camera::Aspect() const { return Screen::Get().Size().x / Screen::Get().Size().y; }

Rect Camera::VisibleArea() const { return Rect::Around(Owner().Position(), Vec2(Aspect(), 1) * orthographicSize); }

Affine Camera::WorldToScreen() const {
  const Vec2 middle = Screen::Get().Size() / 2.f;
  // With 1080 lines and a size of 8.4375, this is 540 / 8.4375 = 64 pixels to a unit.
  const float pixelsPerUnit = middle.y / orthographicSize;
  return Affine::Of(middle - Owner().Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

void Camera::OnEnable() { main = this; }

// Disabling an older camera leaves the newer one in charge; disabling the main one does not bring
// an older one back.
void Camera::OnDisable() {
  if (main == this) main = nullptr;
}

}  // namespace wk
