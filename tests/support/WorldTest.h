#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace wk {

// An empty world at 60 frames a second, for testing components by themselves.
class WorldTest : public testing::Test {
 protected:
  WorldTest() { Random::Seed(1); }
  void TearDown() override { world.Clear(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
  }
  void RunFor(double realSeconds) { Frames(RoundToInt(realSeconds * 60)); }

  LogCapture log;
  World world;
  Object& scene = world.SceneRoot();
};

}  // namespace wk
