#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Json.h"

namespace wk {

// Lists as the protocol's other records see them: wrapped in an object whose only key is "Items".
struct JSONHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
  };

  static std::string FixJson(const std::string& value) { return "{\"Items\":" + value + "}"; }

  template <class T>
  static std::vector<T> FromJson(const std::string& json) {
    return ReadJson<Wrapper<T>>(json).Items;
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const std::string json = WriteJson(Wrapper<T>{array});
    return prettyPrint ? Indented(json) : json;
  }

  // The same JSON with one entry a line, two blanks a level.
  static std::string Indented(const std::string& json);

  // Hears a field that was left as it was, and why; the field is empty when the whole text was no JSON object.
  using Skipped = std::function<void(std::string_view field, std::string_view why)>;
  // Reads what it can of a record of plain fields, so that one field that this version cannot read, from another
  // version or another client, costs that field alone. A field that is missing or of the wrong kind keeps its value.
  template <class T>
  static T ReadEachField(std::string_view json, T record, const Skipped& skipped) {
    ReadEachField(json, ShapeOf<T>(), &record, skipped);
    return record;
  }
  static void ReadEachField(std::string_view json, const Shape& shape, void* record, const Skipped& skipped);
};

}  // namespace wk
