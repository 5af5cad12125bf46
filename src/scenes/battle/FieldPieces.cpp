/*
 * Helpers that add a component, set its sorting layer and return it for further changes, and one
 * that adds a pool to a list.
 */
#include "scenes/battle/FieldPieces.h"

#include <algorithm>

namespace wk {

Particles& AddParticles(Object& object, std::string_view effect, int layer) {
  Particles& particles = object.Add<Particles>(effect);
  particles.sortingLayer = layer;
  return particles;
}

LineRenderer& AddLine(Object& object, const Stroke& stroke, int layer) {
  LineRenderer& line = object.Add<LineRenderer>();
  line.stroke = stroke;
  line.sortingLayer = layer;
  return line;
}

// The first template of a name wins: a later one is dropped together with its number of ready
// copies.
void AddPool(std::vector<PoolManager::PoolPart>& pools, Template prefab, int readyCopies) {
  const auto sameName = [&](const PoolManager::PoolPart& part) { return part.prefab.name == prefab.name; };
  if (!prefab.name.empty() && std::ranges::none_of(pools, sameName)) pools.push_back({std::move(prefab), readyCopies});
}

}  // namespace wk
