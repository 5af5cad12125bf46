#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace wk {

// Names one handler of one signal, for removing it.
enum class Connection : std::uint64_t { none };

// The handler list behind every Signal, free of argument types so that it is compiled once.
class SignalBase : public Tracked {
 public:
  void Remove(Connection connection);
  void Clear();
  bool HasHandlers() const;

 protected:
  using Call = std::function<void(void* arguments)>;
  using MethodKey = std::array<std::uintptr_t, 2>;

  SignalBase();
  ~SignalBase();

  Connection Connect(const Tracked* owner, MethodKey method, Call call);
  void Disconnect(const Tracked* owner, MethodKey method);
  void Emit(void* arguments);

 private:
  struct Handler;

  void Retire(Handler& handler);
  void Sweep();

  std::vector<std::unique_ptr<Handler>> handlers_;
  std::uint64_t clock_ = 0;  // Orders additions, removals and raises.
  int retired_ = 0;
  int raising_ = 0;
};

// A synchronous event. Handlers run in the order of their adding, and the list that runs is the one at the start of
// the raise. A handler may take all of the arguments or none. Components normally use Component::Listen.
template <class... Args>
class Signal : public SignalBase {
 public:
  template <class Function>
  Connection Add(Function function) {
    return Connect(nullptr, {}, Wrap(std::move(function)));
  }

  // A method of `owner`, or a function on its behalf; either is dropped once the owner is gone.
  template <class Owner, class Function>
  Connection Add(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return Connect(owner, std::bit_cast<MethodKey>(function), Wrap(std::bind_front(function, owner)));
    } else {
      return Connect(owner, {}, Wrap(std::move(function)));
    }
  }

  using SignalBase::Remove;
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Disconnect(owner, std::bit_cast<MethodKey>(method));
  }

  void Raise(Args... args) {
    Arguments arguments{args...};
    Emit(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Function>
  static Call Wrap(Function function) {
    return [function = std::move(function)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, Args&...>) {
        std::apply(function, *static_cast<Arguments*>(arguments));
      } else {
        function();
      }
    };
  }
};

}  // namespace wk
