/*
 * Draws sprites, backdrops and lines into a DrawList. Image::Draw first fits the sprite's
 * rectangle to the box, then cuts it down to the filled part, and picks a sliced, stretched or
 * cropped drawing. Tiles and radial fills branch off earlier into methods of their own. AddCropped
 * serves images, tiles and the pieces of a line alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Curves.h"
#include "engine/render/DrawList.h"

namespace wk {
namespace {

// Draws the part of a sprite stretched over `rect` that lies inside `shown`.
void AddCropped(DrawList& list, Sprite sprite, const Rect& rect, const Rect& shown, const Affine& toScreen,
                Color paint) {
  const Rect inside = rect.Intersection(shown);
  // The corners are fractions of the full rectangle: showing 25 to 75 of a width of 100 gives 0.25
  // and 0.75.
  const Vec2 low = (inside.min - rect.min) / rect.Size(), high = (inside.max - rect.min) / rect.Size();
  const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
  list.AddCutOut(sprite, corners, rect, toScreen, paint);
}

std::vector<Vec2> WithRoundCorners(const std::vector<Vec2>& points, float radius) {
  constexpr int kSteps = 8;
  std::vector<Vec2> path{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec2 corner = points[i];
    // A bend takes at most half of each neighbouring piece, so two bends on one piece cannot
    // overlap. With a radius of 30, a piece 20 long gives up 10 at each end.
    const Vec2 in = MoveTowards(corner, Lerp(corner, points[i - 1], 0.5f), radius);
    const Vec2 out = MoveTowards(corner, Lerp(corner, points[i + 1], 0.5f), radius);
    AppendBend(path, in, corner, out, kSteps);
  }
  path.push_back(points.back());
  return path;
}

}  // namespace

void Image::Draw(DrawList& list, const UiState& state) {
  const Rect box = OwnBox().LocalRect();
  if (!sprite || sprite.Bounds().Empty() || box.Empty() || (fill != Fill::whole && fillAmount <= 0)) return;
  const Color paint = color * state.tint;
  list.blend = blend;
  if (fit == Fit::tile) return DrawTiles(list, box, state.toScreen, paint);

  Rect rect = box;
  if (fit != Fit::stretch) {
    const Vec2 scales = box.Size() / sprite.Size();
    // For a square sprite of 100 in a box of 200 by 100 the scales are 2 and 1. Covering takes 2
    // and overhangs the box, keeping the aspect takes 1 and leaves room at the sides.
    const float scale = fit == Fit::cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    rect = Rect::Around(box.Centre(), sprite.Size() * scale / 2.f);
  }
  if (fill == Fill::radial) return DrawSector(list, rect, state.toScreen, paint);

  const Rect part = FilledPart();
  // The box cuts off what a covering sprite has beyond it.
  const Rect shown = box.Intersection({rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()});
  // The slices are fitted into the shown part instead of being cropped by it. Their scale comes
  // from the whole box, so it stays the same while the fill amount changes.
  if (fit == Fit::stretch && sprite.Borders().Any()) {
    list.AddSliced(sprite, shown, state.toScreen, paint, BorderScale(box.Size()));
  } else if (fill == Fill::whole && fit != Fit::cover) {
    list.AddStretched(sprite, rect, state.toScreen, paint);
  } else {
    AddCropped(list, sprite, rect, shown, state.toScreen, paint);
  }
}

// The ends of a sprite that is sliced one way only grow with its thickness, and so keep their shape.
float Image::BorderScale(Vec2 size) const {
  const SliceBorders borders = sprite.Borders();
  // Without borders above and below, a sprite 60 high in a box 30 high gets borders at half size.
  if (borders.top + borders.bottom == 0) return size.y / sprite.Size().y;
  if (borders.left + borders.right == 0) return size.x / sprite.Size().x;
  return detailScale;
}

Rect Image::FilledPart() const {
  Rect part{{0, 0}, {1, 1}};
  if (fill == Fill::whole) return part;
  const int axis = fill == Fill::horizontal ? 0 : 1;
  if (fillReversed) {
    // Reversed, an amount of 0.25 shows the range from 0.75 to 1.
    part.min[axis] = 1 - Clamp01(fillAmount);
  } else {
    part.max[axis] = Clamp01(fillAmount);
  }
  return part;
}

void Image::DrawTiles(DrawList& list, const Rect& rect, const Affine& toScreen, Color paint) const {
  // Tiles start at the top left, and those at the right and bottom are cropped: a width of 250
  // takes tiles of 100, 100 and 50. Both loops need a tile size above 0 to come to an end.
  const Vec2 tile = sprite.Size() * detailScale;
  for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
    for (float left = rect.min.x; left < rect.max.x; left += tile.x) {
      AddCropped(list, sprite, {{left, top - tile.y}, {left + tile.x, top}}, rect, toScreen, paint);
    }
  }
}

// One wedge for each eighth of the turn, so that every wedge has a straight piece of the square's edge.
void Image::DrawSector(DrawList& list, const Rect& rect, const Affine& toScreen, Color paint) const {
  const auto onEdge = [&](float degrees) {
    const Vec2 direction = DirectionOf(90 + (fillReversed ? degrees : -degrees));
    // Dividing by the larger component moves the point from a circle out to the edge of the unit
    // square: 45 degrees lands exactly on a corner.
    return Align::centre + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  const float end = Clamp01(fillAmount) * 360;
  // An amount of 0.3 ends at 108 degrees and gives wedges from 0 to 45, 45 to 90 and 90 to 108.
  for (float from = 0; from < end; from += 45) {
    const Vec2 wedge[] = {Align::centre, onEdge(from), onEdge(std::min(from + 45, end))};
    list.AddCutOut(sprite, wedge, rect, toScreen, paint);
  }
}

void Backdrop::Draw(DrawList& list, const UiState& state) {
  const Rect rect = OwnBox().LocalRect();
  // The blur has to come before the wash, which is to lie sharp on top of it.
  if (Blurs()) list.Blur(state.toScreen.Bounds(rect), state.tint.a);
  list.AddRect(rect, state.toScreen, color * state.tint);
}

void UiLine::Draw(DrawList& list, const UiState& state) {
  constexpr float kLengthToMiddle = 4;
  if (points.size() < 2) return;
  // Each piece runs a little into the next, which closes the gaps on the outside of a bend.
  const float overlap = width * (cornerRadius > 0 ? 0.08f : 0.5f);
  const std::vector<Vec2> path = WithRoundCorners(points, cornerRadius);
  for (size_t i = 1; i < path.size(); ++i) {
    // Two equal points have no direction to draw along.
    if (SamePosition(path[i - 1], path[i])) continue;
    const Rect piece{{-overlap, -width / 2}, {Distance(path[i - 1], path[i]) + overlap, width / 2}};
    const Affine along = Affine::Of(path[i - 1], AngleOf(path[i] - path[i - 1]), {1, 1});
    // The sprite is stretched to four times the length of the piece and centred on it, so that
    // only its range from 0.375 to 0.625 shows.
    const Rect whole = Rect::Around(piece.Centre(), piece.Size() * Vec2{kLengthToMiddle, 1} / 2.f);
    AddCropped(list, sprite, whole, piece, state.toScreen * along, color * state.tint);
  }
}

}  // namespace wk
