#pragma once

#include "engine/core/Component.h"
#include "engine/render/ColorGrade.h"

namespace wk {

class DrawList;

// An upright, orthographic view of the world, centred on its object and filling the screen.
class Camera : public Component {
 public:
  // The camera enabled last.
  static inline Handle<Camera> main;

  // Half of the visible height, in world units. At this one an art pixel is a pixel of a 1080-line screen.
  float orthographicSize = 8.4375f;
  Color background{0, 0, 0, 1};
  ColorGrade grade;

  // Draws the world as the main camera sees it, if there is one.
  static void DrawMain(DrawList& list);

  float Aspect() const;
  Rect VisibleArea() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wk
