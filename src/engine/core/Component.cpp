/*
 * Turns a component's flags and its object's activity into hook calls and per-frame roster seats.
 * Refresh compares the state that is due with `live_` and acts only on a difference, so repeated
 * calls are harmless. Wake has to come before it, because a component that is not awake never
 * counts as live.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace wk {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() { World::Get().doomedComponents_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->ActiveInHierarchy()) return {};
  std::erase_if(routines_, [](const RoutineHandle& running) { return !running; });
  // A copy, not a reference into `routines_`: the routine runs up to its first wait in Begin and
  // may start others, which can reallocate the list.
  const RoutineHandle handle = routines_.emplace_back(Scheduler::Adopt(*this, std::move(routine)));
  Scheduler::Begin(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

void Component::PersistOrPerish(bool persist) {
  if (persist) return owner_->KeepAcrossScenes();
  owner_->SetActive(false);
  owner_->Destroy();
}

void Component::Wake() {
  if (awake_ || !owner_->ActiveInHierarchy()) return;
  // Set before the hook, so that a nested call from inside Awake returns at once.
  awake_ = true;
  Guarded(*owner_, [this] { Awake(); });
}

void Component::Refresh() {
  const bool live = awake_ && enabled_ && owner_->ActiveInHierarchy();
  if (live == live_) return;
  // Stored before the hooks run, so that an OnEnable which disables its own component re-enters
  // here and gets its OnDisable.
  live_ = live;

  if (live) {
    World& world = World::Get();
    if (!started_) world.unstarted_.emplace_back(this);
    if (hasFixedUpdate_) world.fixedUpdates_.Join(*this, fixedUpdateSeat_);
    if (hasUpdate_) world.updates_.Join(*this, updateSeat_);
    if (hasLateUpdate_) world.lateUpdates_.Join(*this, lateUpdateSeat_);
    Guarded(*owner_, [this] { OnEnable(); });
    return;
  }

  fixedUpdateSeat_.Leave();
  updateSeat_.Leave();
  lateUpdateSeat_.Leave();
  for (const auto& [signal, connection] : subscriptions_) {
    if (signal) signal->Remove(connection);
  }
  subscriptions_.clear();
  Guarded(*owner_, [this] { OnDisable(); });
}

void Component::Finish() {
  SetEnabled(false);
  // Clearing the flag limits OnDestroy to one call, and to components whose Awake was run.
  if (std::exchange(awake_, false)) Guarded(*owner_, [this] { OnDestroy(); });
}

}  // namespace wk
