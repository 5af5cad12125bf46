#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace wk {

// Keeps the waiting routines and resumes them when the world says that their moment in the frame has come.
class Scheduler : public Service<Scheduler> {
 public:
  // Takes the routine over without running it yet, so that its owner can note it down first.
  static RoutineHandle Adopt(Component& owner, Routine routine);
  static void Begin(const RoutineHandle& routine);
  static void Stop(RoutineState& routine);

  void Suspend(Routine::Frame frame, Wait wait);
  void Suspend(Routine::Frame frame, RoutineHandle awaited);

  void ResumeTimed();
  void ResumeFixedStep() { ResumeDue(fixedStep_); }
  void ResumeEndOfFrame() { ResumeDue(endOfFrame_); }

 private:
  struct Waiter {
    Handle<RoutineState> routine;
    std::uint64_t frame = 0;
    double time = 0;
    bool realTime = false;
  };
  struct Follower {
    Handle<RoutineState> routine;
    RoutineHandle awaited;
  };

  static RoutineState& Park(Routine::Frame frame);
  static void Resume(RoutineState& routine);
  void ResumeDue(std::vector<Waiter>& waiters);
  void ResumeFollowers();

  std::vector<Waiter> timed_;
  std::vector<Waiter> fixedStep_;
  std::vector<Waiter> endOfFrame_;
  std::vector<Follower> followers_;
  std::vector<Handle<RoutineState>> due_;
};

}  // namespace wk
