/*
 * Passes control between nested coroutines: awaiting one notes its caller and the run's outermost
 * frame and enters it, and its end goes back to the caller, where a stored exception is thrown
 * again.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"

namespace wk {

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
  frame_.promise().caller_ = caller;
  frame_.promise().outermost_ = caller.promise().outermost_;
  return frame_;
}

void Routine::await_resume() {
  if (frame_.promise().failure_) std::rethrow_exception(frame_.promise().failure_);
}

std::coroutine_handle<> RoutineState::ReturnToCaller::await_suspend(Routine::Frame frame) noexcept {
  if (frame.promise().caller_) return frame.promise().caller_;
  // The outermost frame has no caller, so control returns to whoever resumed the run.
  return std::noop_coroutine();
}

void RoutineHandle::Stop() const {
  if (state_) Scheduler::Stop(*state_);
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const { Scheduler::Get().Suspend(waiter, *this); }

void Wait::await_suspend(Routine::Frame waiter) const { Scheduler::Get().Suspend(waiter, *this); }

}  // namespace wk
