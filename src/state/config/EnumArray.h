#pragma once

#include <array>

namespace wk {

// A table with an entry for each value of an enumeration.
template <class Enum, class T, int Count>
struct EnumArray : std::array<T, Count> {
  using std::array<T, Count>::operator[];
  const T& operator[](Enum key) const { return this->at(static_cast<std::size_t>(key)); }
};

}  // namespace wk
