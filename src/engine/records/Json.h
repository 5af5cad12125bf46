#pragma once

#include "engine/records/Shape.h"

namespace wk {

// Either mode ignores extra keys, and refuses a wrong type, 1.7 for an integer and a number out of range.
enum class JsonMode {
  lenient,  // a missing field, a null and an empty text keep the defaults
  strict,   // every field must be there
};

void ReadJson(std::string_view text, const Shape& shape, void* value, JsonMode mode);
std::string WriteJson(const Shape& shape, const void* value);

// Reads a record, a list or a dictionary. Throws RecordError.
template <class T>
T ReadJson(std::string_view text, JsonMode mode = JsonMode::lenient) {
  T value{};
  ReadJson(text, ShapeOf<T>(), &value, mode);
  return value;
}

// Compact text: fields in declaration order, enumerations as integers, dictionary keys as strings.
template <class T>
std::string WriteJson(const T& value) {
  return WriteJson(ShapeOf<T>(), &value);
}

}  // namespace wk
