#pragma once

// What the builders of towers, enemies and spells have in common.

#include <string_view>
#include <vector>

#include "battle/units/BattleLayers.h"
#include "engine/particles/Particles.h"
#include "engine/render/LineRenderer.h"
#include "frame/PoolManager.h"

namespace wk {

Particles& AddParticles(Object& object, std::string_view effect, int layer = SortingLayer::effects);
LineRenderer& AddLine(Object& object, const Stroke& stroke, int layer = SortingLayer::effects);

// Leaves out a template without a name, and one whose name has a pool already.
void AddPool(std::vector<PoolManager::PoolPart>& pools, Template prefab, int readyCopies);

}  // namespace wk
