/*
 * Turns a 64-bit state into whole numbers, fractions and points, and seeds the game's two streams
 * from one number.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace wk {

// SplitMix64. The standard library's distributions are avoided because their results differ between libraries.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from INT_MIN to INT_MAX does not fit an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
  constexpr float kLargestDraw = (1 << 24) - 1;
  // The top 24 bits fit a float exactly.
  return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargestDraw);
}

Vec2 RandomSource::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.f, 360.f));
  // Without the root, points would crowd the centre.
  return direction * std::sqrt(Range(0.f, 1.f));
}

void Random::Seed(std::uint64_t seed) {
  RandomSource seeds(seed);
  rules_ = RandomSource(seeds.Next());
  looks_ = RandomSource(seeds.Next());
}

}  // namespace wk
