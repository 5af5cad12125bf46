/*
 * Supplies repeatable randomness from one integer hash, `Scramble`. `Noise` blends neighbouring
 * entries of a table that is built from the hash on first use, while `PlateAt` hashes the cells
 * around a point on each call. Equal input gives equal output, whatever the order of the calls.
 */
#include "battle/terrain/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Curves.h"

namespace wk {
namespace {

// The ground asks millions of times, so the octaves are summed once, into a table that repeats.
constexpr int kSide = 512;
constexpr int kSamplesPerUnit = 16;

float Octave(int x, int y, int spacing) {
  const int count = kSide / spacing;
  const auto corner = [&](int right, int up) {
    // The modulo makes the last corners meet the first, so the table repeats without a seam; this
    // needs `spacing` to divide `kSide`.
    return Scramble(((y / spacing + up) % count * count + (x / spacing + right) % count) * 31 + spacing) * 2 - 1;
  };
  const auto eased = [&](int at) { return SmoothStep(static_cast<float>(at % spacing) / spacing); };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), eased(x)), Lerp(corner(0, 1), corner(1, 1), eased(x)), eased(y));
}

std::vector<float> MakeTable() {
  std::vector<float> table(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Slanted and shifted, so that the lattice does not show.
      table[y * kSide + x] = 0.7f * Octave(x, y, kSamplesPerUnit) +
                             0.4f * Octave(x + y + 3, y + 5, kSamplesPerUnit / 2) +
                             0.15f * Octave(x + 1, y + 2, kSamplesPerUnit / 4);
    }
  }
  return table;
}

}  // namespace

float Noise(Vec2 point) {
  static const std::vector<float> table = MakeTable();
  const Vec2 at = point * static_cast<float>(kSamplesPerUnit);
  // Truncation rounds negatives up, hence the extra step down: -1.6 becomes -2, with a fraction of
  // 0.4. The mask below wraps -2 to 510, which works only while `kSide` is a power of two.
  const int x = static_cast<int>(at.x) - (at.x < 0);
  const int y = static_cast<int>(at.y) - (at.y < 0);
  const float* lower = &table[(y & (kSide - 1)) * kSide];
  const float* upper = &table[((y + 1) & (kSide - 1)) * kSide];
  const int left = x & (kSide - 1);
  const int right = (x + 1) & (kSide - 1);
  return Lerp(Lerp(lower[left], lower[right], at.x - x), Lerp(upper[left], upper[right], at.x - x), at.y - y);
}

Plate PlateAt(Vec2 point) {
  const int column = static_cast<int>(std::floor(point.x));
  const int row = static_cast<int>(std::floor(point.y));
  float nearest = 9;
  float next = 9;
  int owner = 0;
  for (int y = row - 1; y <= row + 1; ++y) {
    for (int x = column - 1; x <= column + 1; ++x) {
      const int index = (y * 1021 + x) * 3;
      const Vec2 gap = Vec2(x + Scramble(index), y + Scramble(index + 1)) - point;
      const float squared = glm::dot(gap, gap);
      // Must run before `nearest` changes, as the old nearest may become the second: from 4 and 9,
      // a squared distance of 1 leaves 1 and 4.
      next = std::min(next, std::max(nearest, squared));
      if (squared >= nearest) continue;
      nearest = squared;
      owner = index;
    }
  }
  return {Scramble(owner + 2), (std::sqrt(next) - std::sqrt(nearest)) / 2};
}

float Scramble(int index) {
  auto bits = static_cast<std::uint32_t>(index) * 0x9e3779b1u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
  // Only 24 bits are kept, which a float holds exactly, so the result never reaches 1.
  return (bits >> 8) / static_cast<float>(1 << 24);
}

}  // namespace wk
