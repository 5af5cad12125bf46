#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

// Finds the rectangles near an area. Each column and each row of the grid is a bit set of the rectangles that reach
// into it, so a query is a few word operations and yields every candidate once, in ascending order.
class StripGrid {
 public:
  void Rebuild(std::span<const Rect> rects);

  // Visits the index of every rectangle that overlaps `area`, and of some that are merely close.
  template <class Visit>
  void ForEachNear(const Rect& area, Visit&& visit) const {
    if (!extent_.Overlaps(area)) return;
    const Span columns = StripsOf(area, 0), rows = StripsOf(area, 1);
    for (std::size_t word = 0; word < words_; ++word) {
      for (std::uint64_t bits = AnyOf(word, columns) & AnyOf(word, rows); bits; bits &= bits - 1) {
        visit(word * 64 + std::countr_zero(bits));
      }
    }
  }

 private:
  static constexpr int kStrips = 32;

  // Columns are strips 0..kStrips-1, and rows follow them.
  struct Span {
    int first, last;
  };

  Span StripsOf(const Rect& rect, int axis) const;
  std::uint64_t AnyOf(std::size_t word, Span strips) const {
    std::uint64_t bits = 0;
    for (int strip = strips.first; strip <= strips.last; ++strip) bits |= bits_[word * 2 * kStrips + strip];
    return bits;
  }

  Rect extent_;
  Vec2 stripsPerUnit_{0, 0};
  std::size_t words_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace wk
