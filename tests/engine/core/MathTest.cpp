/*
 * Checks the rounding, number text and transform inverse, mainly at the edges where plain casts or
 * formatting would go wrong.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <climits>

namespace wk {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  // Values beyond the range of int stop at its limits, and NaN becomes 0.
  const std::pair<double, int> cases[] = {{12.5, 12},      {13.5, 14},       {-22.5, -22},
                                          {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0}};
  for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, FloatTextHasNoNoiseAndNoExponent) {
  // The products carry float error, and the tiny negative must lose its minus sign too.
  const std::pair<float, const char*> cases[] = {{1.2f * 100 - 100, "20"}, {1.05f * 100 - 100, "5"}, {9.87f, "9.87"},
                                                 {-0.00001f, "0"},         {2e9f, "2000000000"},     {1500, "1500"}};
  for (auto [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(Math, InverseUndoesAMirroredTurnedTransform) {
  // The negative x scale mirrors, so the inverse must undo scale, turn and shift in reverse order.
  const Affine transform = Affine::Of({3, -1}, 40, {-2, 0.5f});
  EXPECT_LT(Distance(transform.Inverse().Point(transform.Point({5, 7})), {5, 7}), 1e-4f);
}

}  // namespace
}  // namespace wk
