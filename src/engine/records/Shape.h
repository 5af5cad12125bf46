#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"

// Makes a struct readable and writable, with its fields in this order. Stands at namespace scope, after the struct.
#define WK_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
// The same for a struct that adds fields to another record.
#define WK_DERIVED_RECORD(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
// Names an enumeration's values. A trailing underscore (`default_`) is not part of the name.
#define WK_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace wk {

// A text that does not fit the record it is read into. The message says where and why.
struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the one reader and the one writer know of a C++ type, so that neither has to be a template.
struct Shape {
  enum class Kind {
    boolean,
    integer,
    integer64,
    real,
    real64,
    text,
    color,
    enumeration,
    record,
    tuple,
    list,
    optional,
    map,
    reference
  };

  // Shapes are fetched late, so that a record may hold a list of its own kind.
  using Getter = const Shape& (*)();
  struct Field {
    std::string_view name;
    Getter shape;
    std::size_t offset;
  };
  struct Enumerator {
    std::string_view name;
    int value;
  };

  Kind kind = Kind::record;
  const std::type_info* type = nullptr;  // of a reference: the type referred to
  std::size_t bytes = 0;
  std::vector<Field> fields;            // record, tuple
  bool uniform = false;                 // a tuple that is an array
  std::vector<Enumerator> enumerators;  // enumeration

  // Lists, optionals and maps.
  Getter key = nullptr;
  Getter element = nullptr;
  // Empties the container and makes room, so that elements stay where they are while it is filled.
  void (*reset)(void* container, std::size_t count) = nullptr;
  // Adds an element and returns it. `readKey` fills in a map's key.
  void* (*add)(void* container, const std::function<void(void*)>& readKey) = nullptr;
  void (*each)(const void* container, const std::function<void(const void* key, const void* element)>&) = nullptr;
};

template <class T>
const Shape& ShapeOf();

namespace shapes {

using KeyReader = std::function<void(void*)>;
using Visitor = std::function<void(const void*, const void*)>;

template <class T>
Shape Enumeration() {
  static_assert(sizeof(T) == sizeof(int) && boost::describe::has_describe_enumerators<T>::value, "needs WK_ENUM");
  Shape shape{.kind = Shape::Kind::enumeration};
  [&]<template <class...> class List, class... Value>(List<Value...>) {
    shape.enumerators = {{Value::name, static_cast<int>(Value::value)}...};
  }(boost::describe::describe_enumerators<T>());
  for (auto& enumerator : shape.enumerators) {
    if (enumerator.name.ends_with('_')) enumerator.name.remove_suffix(1);
  }
  return shape;
}

// Fields are found by their distance from the record's start, which keeps the code made for each record tiny.
Shape::Field FieldAt(std::string_view name, Shape::Getter shape, const void* record, const void* field);

template <class T>
Shape Record() {
  static_assert(boost::describe::has_describe_members<T>::value, "needs WK_RECORD");
  using namespace boost::describe;
  Shape shape{.kind = Shape::Kind::record};
  const T sample{};
  [&]<template <class...> class List, class... Member>(List<Member...>) {
    (shape.fields.push_back(FieldAt(Member::name, &ShapeOf<std::remove_cvref_t<decltype(sample.*Member::pointer)>>,
                                    &sample, &(sample.*Member::pointer))),
     ...);
  }(describe_members<T, mod_public | mod_inherited>());
  return shape;
}

template <class T, class... Element>
Shape Tuple(const T& sample, const Element&... elements) {
  return {.kind = Shape::Kind::tuple, .fields = {FieldAt("", &ShapeOf<Element>, &sample, &elements)...}};
}

template <class T>
Shape Array() {
  Shape shape{.kind = Shape::Kind::tuple, .uniform = true};
  const T sample{};
  for (const auto& element : sample) {
    shape.fields.push_back(FieldAt("", &ShapeOf<typename T::value_type>, &sample, &element));
  }
  return shape;
}

template <class T>
void Reset(void* container, std::size_t count) {
  T& typed = *static_cast<T*>(container);
  typed = T();
  if constexpr (requires { typed.reserve(count); }) typed.reserve(count);
}

template <class T>
Shape List() {
  return {.kind = Shape::Kind::list,
          .element = &ShapeOf<typename T::value_type>,
          .reset = &Reset<T>,
          .add = [](void* list, const KeyReader&) -> void* { return &static_cast<T*>(list)->emplace_back(); },
          .each =
              [](const void* list, const Visitor& visit) {
                for (const auto& element : *static_cast<const T*>(list)) visit(nullptr, &element);
              }};
}

template <class T>
Shape Optional() {
  return {.kind = Shape::Kind::optional,
          .element = &ShapeOf<typename T::value_type>,
          .reset = &Reset<T>,
          .add = [](void* optional, const KeyReader&) -> void* {
            T& typed = *static_cast<T*>(optional);
            return typed ? &*typed : &typed.emplace();
          },
          .each =
              [](const void* optional, const Visitor& visit) {
                if (const T& typed = *static_cast<const T*>(optional)) visit(nullptr, &*typed);
              }};
}

template <class T>
Shape Map() {
  return {.kind = Shape::Kind::map,
          .key = &ShapeOf<typename T::key_type>,
          .element = &ShapeOf<typename T::mapped_type>,
          .reset = &Reset<T>,
          .add = [](void* map, const KeyReader& readKey) -> void* {
            typename T::key_type key{};
            readKey(&key);
            return &(*static_cast<T*>(map))[key];
          },
          .each =
              [](const void* map, const Visitor& visit) {
                for (const auto& entry : *static_cast<const T*>(map)) visit(&entry.first, &entry.second);
              }};
}

template <class T>
Shape Make() {
  using Kind = Shape::Kind;
  if constexpr (std::is_same_v<T, bool>)
    return {.kind = Kind::boolean};
  else if constexpr (std::is_same_v<T, int>)
    return {.kind = Kind::integer};
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return {.kind = Kind::integer64};
  else if constexpr (std::is_same_v<T, float>)
    return {.kind = Kind::real};
  else if constexpr (std::is_same_v<T, double>)
    return {.kind = Kind::real64};
  else if constexpr (std::is_base_of_v<std::string, T>)
    return {.kind = Kind::text};
  else if constexpr (std::is_same_v<T, Color>)
    return {.kind = Kind::color};
  else if constexpr (std::is_pointer_v<T>)
    return {.kind = Kind::reference};
  else if constexpr (std::is_enum_v<T>)
    return Enumeration<T>();
  else if constexpr (requires { typename T::mapped_type; })
    return Map<T>();
  else if constexpr (requires(T list) { list.emplace_back(); })
    return List<T>();
  else if constexpr (requires(T optional) { optional.has_value(); })
    return Optional<T>();
  else if constexpr (requires(T array) { array.fill({}); })
    return Array<T>();
  else if constexpr (std::is_same_v<T, Vec2>) {
    const T sample{};
    return Tuple(sample, sample.x, sample.y);
  } else if constexpr (requires { typename T::first_type; }) {
    const T sample{};
    return Tuple(sample, sample.first, sample.second);
  } else
    return Record<T>();
}

}  // namespace shapes

template <class T>
const Shape& ShapeOf() {
  static const Shape shape = [] {
    Shape made = shapes::Make<T>();
    made.type = &typeid(std::remove_pointer_t<T>);
    made.bytes = sizeof(T);
    return made;
  }();
  return shape;
}

// The name of a value of an enumeration that has a WK_ENUM; empty when it has none.
std::string_view EnumName(const Shape& shape, int value);
template <class T>
std::string_view EnumName(T value) {
  return EnumName(ShapeOf<T>(), static_cast<int>(value));
}

}  // namespace wk
