#pragma once

#include "engine/records/Document.h"
#include "engine/records/Shape.h"

namespace wk {

// Throws RecordError, as "file:line: what is wrong".
Document ParseYaml(std::string_view text, std::string_view file);

// Omitted fields keep what `value` holds. Enumerations are written by name, a Vec2 as [x, y], a Color as "#rrggbb" or
// "#rrggbbaa", a `const T*` as an id. One value in place of an array fills it. `<<: *anchor` starts a record as a copy
// of another. Unknown and repeated keys, wrong types and numbers such as 010 throw RecordError, as "file:line: what is
// wrong".
template <class T>
void ReadYaml(const Document& document, std::string_view file, T& value, ReadObserver* observer = nullptr) {
  ReadDocument(document, ShapeOf<T>(), &value, {.authored = true, .file = file, .observer = observer});
}

template <class T>
T ReadYaml(std::string_view text, std::string_view file) {
  T value{};
  ReadYaml(ParseYaml(text, file), file, value);
  return value;
}

}  // namespace wk
