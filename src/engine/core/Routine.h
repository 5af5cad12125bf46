#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Handle.h"

namespace wk {

class Component;
class RoutineState;

// The return type of a coroutine that waits across frames. It does nothing until a component starts it
// (Component::StartRoutine) or another routine awaits it, in which case it runs as a part of that routine.
//
// g++ 12 miscompiles temporaries inside co_await. So co_await stands as its own statement, on a simple call or a named
// local; parameters are by value; and a lambda is never a routine.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutineState;
  using Frame = std::coroutine_handle<RoutineState>;

  explicit Routine(Frame frame) : frame_(frame) {}
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume();

 private:
  friend class Scheduler;
  Frame frame_;
};

// The promise of a routine's frame. That of the outermost frame also holds the state of the run as a whole.
class RoutineState : public Tracked {
 public:
  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Frame frame) noexcept;
    void await_resume() noexcept {}
  };

  Routine get_return_object() { return Routine(Routine::Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

 private:
  friend class Routine;
  friend class RoutineHandle;
  friend class Scheduler;

  RoutineState* outermost_ = this;
  Routine::Frame caller_;
  std::exception_ptr failure_;

  Component* owner_ = nullptr;
  Routine::Frame resumeAt_;
  bool executing_ = false;
  bool stopped_ = false;
};

// A started routine. Tests false as soon as it has ended or been stopped; awaiting it waits for that.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  explicit operator bool() const { return state_ && !state_->stopped_; }
  // Stopped from inside itself or its callees, a routine runs on to its next wait and is dropped there.
  void Stop() const;

  bool await_ready() const { return !*this; }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit RoutineHandle(RoutineState& state) : state_(state) {}

  Handle<RoutineState> state_;
};

// What a routine can wait for. Routines due in one frame resume in the order in which they began to wait.
struct [[nodiscard]] Wait {
  enum class Kind { seconds, real_seconds, fixed_step, end_of_frame };

  Kind kind;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiter) const;
  void await_resume() const {}
};

// Scaled game seconds. Like RealSeconds it lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::real_seconds, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait FixedStep() { return {Wait::Kind::fixed_step}; }
inline Wait EndOfFrame() { return {Wait::Kind::end_of_frame}; }

}  // namespace wk
