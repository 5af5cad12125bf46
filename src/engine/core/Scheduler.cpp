/*
 * Drives each coroutine run by its outermost frame: a wait parks the innermost frame there and
 * queues the run, and a later pass resumes it at that point. A pass first resumes what is due and
 * then the routines whose awaited routine has ended. The queues hold handles, so a run destroyed
 * in the meantime is skipped.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace wk {
namespace {

// Fifteen frames of 1/60 s must end a wait of 0.25 s although their sum falls a hair short.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineHandle Scheduler::Adopt(Component& owner, Routine routine) {
  const Routine::Frame frame = std::exchange(routine.frame_, {});
  RoutineState& state = Park(frame);
  state.owner_ = &owner;
  return RoutineHandle(state);
}

void Scheduler::Begin(const RoutineHandle& routine) { Resume(*routine.state_); }

void Scheduler::Stop(RoutineState& routine) {
  routine.stopped_ = true;
  // A running frame must not be destroyed under itself, so it is only marked, and Resume destroys
  // it once control is back.
  if (!routine.executing_) Routine::Frame::from_promise(routine).destroy();
}

RoutineState& Scheduler::Park(Routine::Frame frame) {
  RoutineState& routine = *frame.promise().outermost_;
  routine.resumeAt_ = frame;
  return routine;
}

void Scheduler::Suspend(Routine::Frame frame, Wait wait) {
  RoutineState& routine = Park(frame);
  switch (wait.kind) {
    // A wait of 0 begun in frame 7 is due in frame 8, never later in frame 7.
    case Wait::Kind::seconds: timed_.push_back({routine, Time::Frame() + 1, Time::Now() + wait.seconds, false}); break;
    case Wait::Kind::real_seconds:
      timed_.push_back({routine, Time::Frame() + 1, Time::RealNow() + wait.seconds, true});
      break;
    case Wait::Kind::fixed_step: fixedStep_.push_back({routine}); break;
    case Wait::Kind::end_of_frame: endOfFrame_.push_back({routine}); break;
  }
}

void Scheduler::Suspend(Routine::Frame frame, RoutineHandle awaited) { followers_.push_back({Park(frame), awaited}); }

void Scheduler::Resume(RoutineState& routine) {
  routine.executing_ = true;
  routine.resumeAt_.resume();
  routine.executing_ = false;

  // Has to come before Stop, which destroys the frame that holds the exception.
  if (routine.failure_) Guarded(routine.owner_->Owner(), [&] { std::rethrow_exception(routine.failure_); });
  if (routine.stopped_ || Routine::Frame::from_promise(routine).done()) Stop(routine);
}

void Scheduler::ResumeTimed() { ResumeDue(timed_); }

void Scheduler::ResumeDue(std::vector<Waiter>& waiters) {
  due_.clear();
  std::erase_if(waiters, [this](const Waiter& waiter) {
    if (!waiter.routine) return true;
    const double now = waiter.realTime ? Time::RealNow() : Time::Now();
    if (Time::Frame() < waiter.frame || now + kTimeTolerance < waiter.time) return false;
    due_.push_back(waiter.routine);
    return true;
  });
  // Due runs have left their queue before the first one resumes, so one that waits for a fixed
  // step again is kept for the next pass.
  for (const Handle<RoutineState>& routine : due_) {
    if (routine) Resume(*routine);
  }
  ResumeFollowers();
}

// Starts over after each one, because its end may release a follower that stands before it.
void Scheduler::ResumeFollowers() {
  for (std::size_t i = 0; i < followers_.size();) {
    const Follower follower = followers_[i];
    if (follower.routine && follower.awaited) {
      ++i;
      continue;
    }
    // Taken out before resuming, because the routine may add followers and so move the list.
    followers_.erase(followers_.begin() + static_cast<std::ptrdiff_t>(i));
    if (follower.routine) Resume(*follower.routine);
    i = 0;
  }
}

}  // namespace wk
