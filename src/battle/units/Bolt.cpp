/*
 * Keeps an unshaken trail of points one step apart and, on each flicker, hands its lines a freshly
 * shaken copy of it.
 */
#include "battle/units/Bolt.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"

namespace wk {

void Bolt::Begin(Vec2 origin) {
  way.assign(1, origin);
  for (const Handle<LineRenderer>& line : lines) line->points.clear();
}

void Bolt::Flicker(Vec2 tip, float opacity) {
  if (lines.empty() || way.empty()) return;
  while (Distance(way.back(), tip) > step) way.push_back(MoveTowards(way.back(), tip, step));
  std::vector<Vec2> points = way;
  // Only the copy is shaken, so the offsets do not add up; the origin and the tip stay put.
  for (std::size_t i = 1; i < points.size(); ++i) points[i] += Random::Looks().InsideUnitCircle() * jitter;
  points.push_back(tip);
  for (const Handle<LineRenderer>& line : lines) {
    line->points = points;
    line->stroke.startColor.a = line->stroke.endColor.a = opacity;
  }
}

}  // namespace wk
