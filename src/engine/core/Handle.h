#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace wk {

template <class T>
class Handle;

// Base of anything that a Handle can point at. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Handle;

  // A counter that outlives this object and moves on when it dies.
  std::uint32_t* generation_;
};

[[noreturn]] void ThrowEmptyHandle();

// A checked reference: tests false once its target is gone, and throws when followed then.
// A handle to something that is gone equals an empty one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), counter_(static_cast<const Tracked&>(target).generation_), born_(*counter_) {}
  Handle(T* target) {
    if (target) *this = Handle(*target);
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  // Null when empty or gone.
  T* Get() const { return counter_ && *counter_ == born_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle();
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  const std::uint32_t* counter_ = nullptr;
  std::uint32_t born_ = 0;
};

}  // namespace wk
