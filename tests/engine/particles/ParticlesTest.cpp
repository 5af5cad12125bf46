/*
 * Plays one emitter at a time and compares the number of live particles at two moments, then
 * checks that a stopped effect runs out.
 */
#include "engine/particles/Particles.h"

#include "support/WorldTest.h"

namespace wk {
namespace {

using ParticlesTest = WorldTest;

TEST_F(ParticlesTest, EmittersKeepTheirCountsAndTimes) {
  const struct {
    ParticleEmitter emitter;
    int early, later;  // After 0.25 s and 2.25 s.
  } cases[] = {
      {{.burst = 7}, 7, 0},
      {{.delay = 2, .burst = 7}, 0, 7},
      {{.rate = 10, .duration = 1.95f}, 3, 7},
      {{.rate = 10, .loop = true, .prewarm = true}, 10, 10},
      {{.burst = 9, .loop = true, .maxParticles = 4}, 4, 4},
  };
  for (const auto& c : cases) {
    Particles& particles = scene.AddChild("effect").Add<Particles>();
    particles.SetEffect({c.emitter});
    particles.Play();
    RunFor(0.25);
    EXPECT_EQ(particles.Count(), c.early);
    RunFor(2);
    EXPECT_EQ(particles.Count(), c.later);
    particles.Stop();
    RunFor(1.1);
    EXPECT_FALSE(particles.Playing());
  }
}

}  // namespace
}  // namespace wk
