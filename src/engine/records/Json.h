#pragma once

#include <functional>
#include <string_view>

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

// A field left as it was is missing, as one is from a record written before the field was added, or unreadable: null,
// of the wrong kind or shape, or holding what the parser will not take.
enum class Skipped { missing, unreadable };
// Hears a field that was left as it was, and why; the field is empty when the whole text was no JSON object. A field of
// a record within the record is named after it, as "buildings.levels".
using SkippedField = std::function<void(std::string_view field, Skipped, std::string_view why)>;
// Reads what it can of a record, so that one field that this version cannot read, from another version, another client
// or a damaged file, costs that field alone. A field that is missing or unreadable keeps its value whole; the fields of
// a record within the record are read one by one in the same way. A value that the parser will not take, such as a
// number beyond a double, costs its field alone as well, as long as the text has the grammar of a JSON object.
void ReadEachField(std::string_view text, const Shape& shape, void* value, const SkippedField& skipped);
template <class T>
T ReadEachField(std::string_view text, T record, const SkippedField& skipped) {
  ReadEachField(text, ShapeOf<T>(), &record, skipped);
  return record;
}

// Compact text: fields in declaration order, enumerations as integers, dictionary keys as strings.
template <class T>
std::string WriteJson(const T& value) {
  return WriteJson(ShapeOf<T>(), &value);
}

}  // namespace wk
