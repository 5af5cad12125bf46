#pragma once

#include "engine/particles/ParticlePlayer.h"
#include "engine/render/WorldRenderer.h"

namespace wk {

// A particle effect on an enemy. Thousands of them may be playing, so it has no update: it catches up with game time
// when it is drawn, and disables itself once it has nothing left to show. It leaves no trails.
class BodyParticles : public WorldRenderer, private ParticlePlayer {
 public:
  explicit BodyParticles(std::string_view effect) : ParticlePlayer(effect) {}

  Color color;

  void Play();
  // For a lasting effect that is shown in other ways too: it is left out while a crowd of such is playing already.
  void PlayIfRoom();
  // Lets the particles die out.
  void Stop();
  void Clear();
  // Whether it has been played and not stopped since.
  bool Started() const { return started_; }

  void OnDisable() override;
  void Draw(DrawList& list, const View& view) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  void CatchUp();

  Roster<BodyParticles>::Seat crowdSeat_;
  double caughtUpAt_ = 0;
  bool started_ = false;
};

}  // namespace wk
