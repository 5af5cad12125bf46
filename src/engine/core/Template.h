#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace wk {

// A recipe for an object tree. Scenes hand templates to components, which make copies without knowing the layout.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }

  // The copy is awake when it is returned and starts later, so its maker can still set its fields.
  Object& Instantiate(Object& parent) const { return parent.AddChild(name, build); }
  // As above, already at its world position when it wakes.
  Object& Instantiate(Object& parent, Vec2 position) const {
    return parent.AddChild(name, [&](Object& copy) {
      build(copy);
      copy.SetPosition(position);
    });
  }

  // Returns the copy's component of that class.
  template <class T>
  T& Instantiate(Object& parent) const {
    return Instantiate(parent).Require<T>();
  }
};

}  // namespace wk
