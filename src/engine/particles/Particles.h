#pragma once

#include "engine/particles/ParticlePlayer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Widget.h"

namespace wk {

// A particle effect in the world, named as for FindParticleEffect.
class Particles : public WorldRenderer, public ParticlePlayer {
 public:
  explicit Particles(std::string_view effect = {}) : ParticlePlayer(effect) {}

  Color color;
  // For what must move while the battle is paused.
  bool realTime = false;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Draw(DrawList& list, const View& view) override;
};

// A particle effect on a canvas, around its box's pivot. It runs in real time and leaves no trails.
class ParticleImage : public Graphic, public ParticlePlayer {
 public:
  explicit ParticleImage(std::string_view effect = {}) : ParticlePlayer(effect) {}

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Clear(); }
  void Draw(DrawList& list, const UiState& state) override;
};

}  // namespace wk
