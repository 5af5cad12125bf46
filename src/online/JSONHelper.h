#pragma once

#include <string>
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
};

}  // namespace wk
