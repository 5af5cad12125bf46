/*
 * Ties ParticlePlayer to the frame: Update advances the effect and Draw hands it the transforms
 * and the tint. Particles also converts between art pixels and world units.
 */
#include "engine/particles/Particles.h"

#include "engine/core/Time.h"

namespace wk {
namespace {

const Affine kArtToUnits = Affine::Of({0, 0}, 0, Vec2(1 / kArtPixelsPerUnit));

}  // namespace

void Particles::OnEnable() {
  WorldRenderer::OnEnable();
  if (playOnEnable) Play();
}

void Particles::Update() {
  if (!Playing()) return;
  Affine place = LaysTrail() ? Owner().Transform() : Affine{};
  // Trails are kept in art pixels too, so only the origin needs scaling here; Draw brings them
  // back to units with kArtToUnits.
  place.origin *= kArtPixelsPerUnit;
  Advance(realTime ? Time::RealDelta() : Time::Delta(), place);
}

void Particles::OnDisable() {
  WorldRenderer::OnDisable();
  Clear();
}

void Particles::Draw(DrawList& list, const View& view) {
  DrawParticles(list, view.own * kArtToUnits, view.world * kArtToUnits, color);
}

void ParticleImage::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleImage::Update() { Advance(Time::RealDelta(), {}); }

void ParticleImage::Draw(DrawList& list, const UiState& state) {
  DrawParticles(list, state.toScreen, state.toScreen, color * state.tint);
}

}  // namespace wk
