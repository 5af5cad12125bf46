#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace wk {

// Base of a facility that exists once while the game runs (the world, the preferences, the mixer...).
// Whoever constructs it owns it, which lets a test bring up just the ones it needs; all others say T::Get().
template <class T>
class Service {
 public:
  static T& Get() {
    if (!current_) throw std::logic_error(std::string("Service is not running: ") + typeid(T).name());
    return static_cast<T&>(*current_);
  }
  static bool Running() { return current_ != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() {
    if (current_) throw std::logic_error(std::string("Service is already running: ") + typeid(T).name());
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace wk
