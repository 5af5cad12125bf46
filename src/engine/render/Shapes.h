#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace wk {

class DrawList;

// How a line looks. Widths and colours change evenly along its length.
struct Stroke {
  float startWidth = 0.05f, endWidth = 0.05f;
  Color startColor, endColor;
  // Dashed when both are above 0. `dashOffset` slides the dashes along the line.
  float dash = 0, gap = 0, dashOffset = 0;
  // Repeated along the line, as tall as that is wide, in place of plain colour.
  Sprite sprite;

  static Stroke Even(float width, Color color) { return {width, width, color, color}; }
};

// Soft-edged geometry. Points, widths and dashes are in the units that `toScreen` takes.
void DrawLine(DrawList& list, std::span<const Vec2> points, bool loop, const Stroke& stroke, const Affine& toScreen);
// `triangles` is what Triangulate gives for the outline.
void DrawPolygon(DrawList& list, std::span<const Vec2> outline, std::span<const int> triangles, Color color,
                 const Affine& toScreen);

// Three indices a triangle. The outline may be concave and run either way round, but must not cross itself.
std::vector<int> Triangulate(std::span<const Vec2> outline);
std::vector<Vec2> EllipsePoints(Vec2 halfAxes, int count = 64);

}  // namespace wk
