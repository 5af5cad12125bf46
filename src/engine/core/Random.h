#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/Math.h"

namespace wk {

// A stream of chance that gives the same draws from the same seed on every platform.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  Vec2 InsideUnitCircle();

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Picked from an empty list");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t state_;
};

// The game's two streams. Whatever only changes how things look or sound draws from Looks(), so that a seed gives the
// same battle whether or not it is drawn or heard.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static RandomSource& Rules() { return rules_; }
  static RandomSource& Looks() { return looks_; }

  static int Range(int min, int max) { return rules_.Range(min, max); }
  static float Range(float min, float max) { return rules_.Range(min, max); }
  template <class List>
  static const auto& Pick(const List& list) {
    return rules_.Pick(list);
  }

 private:
  static inline RandomSource rules_{0};
  static inline RandomSource looks_{1};
};

}  // namespace wk
