#include "frame/WeightedDraw.h"

#include <cmath>

#include "engine/core/Random.h"

namespace wk {

int GetRandomWeightedIndex(std::span<const float> weights) {
  float sum = 0;
  int last = -1;
  for (int index = 0; index < std::ssize(weights); ++index) {
    if (!(weights[index] > 0)) continue;
    if (std::isinf(weights[index])) return index;
    sum += weights[index];
    last = index;
  }
  if (last < 0) return -1;

  const float roll = Random::Range(0.f, 1.f);
  float reached = 0;
  for (int index = 0; index < last; ++index) {
    if (!(weights[index] > 0)) continue;
    reached += weights[index] / sum;
    if (roll <= reached) return index;
  }
  // The shares need not add up to exactly 1, so the last one takes whatever is left.
  return last;
}

}  // namespace wk
