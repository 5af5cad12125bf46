/*
 * Turns a field's address into its offset within the record, and an enumeration's value into its
 * name.
 */
#include "engine/records/Shape.h"

#include <algorithm>

namespace wk {

Shape::Field shapes::FieldAt(std::string_view name, Shape::Getter shape, const void* record, const void* field) {
  const auto offset = static_cast<const char*>(field) - static_cast<const char*>(record);
  return {name, shape, static_cast<std::size_t>(offset)};
}

// Empty when no enumerator has the value; the first match wins.
std::string_view EnumName(const Shape& shape, int value) {
  const auto found = std::ranges::find(shape.enumerators, value, &Shape::Enumerator::value);
  return found == shape.enumerators.end() ? std::string_view() : found->name;
}

}  // namespace wk
