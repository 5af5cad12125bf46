/*
 * Draws indices by weight from a seeded generator, then checks the edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "frame/WeightedDraw.h"

namespace wk {
namespace {

int Draw(const std::vector<float>& weights) { return GetRandomWeightedIndex(weights); }

TEST(WeightedDraw, DrawsInProportionAndNeverAnEmptyWeight) {
  Random::Seed(1);
  std::vector<int> counts(5);
  // Zero, negative and NaN weights count as nothing, which leaves 1 and 3: index 1 should get a
  // quarter of 8000.
  for (int draw = 0; draw < 8000; ++draw) ++counts.at(Draw({0, 1, -4, 3, NAN}));
  EXPECT_NEAR(counts[1], 2000, 150);
  EXPECT_EQ(counts[1] + counts[3], 8000);
}

TEST(WeightedDraw, InfinityWinsAndNothingGivesMinusOne) {
  // The first infinite weight is taken.
  EXPECT_EQ(Draw({1000, INFINITY, INFINITY}), 1);
  EXPECT_EQ(Draw({}), -1);
  EXPECT_EQ(Draw({0, -1, NAN}), -1);
}

}  // namespace
}  // namespace wk
