#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Roster.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace wk {

class Object;

// One behaviour of an Object. It is live while it is enabled and its object is active in the hierarchy.
// An exception that leaves a hook or a routine is logged with the object's path and ends that call alone.
class Component : public Tracked {
 public:
  virtual ~Component();

  Object& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  // Unlike deactivating the object, this leaves the component's routines running.
  void SetEnabled(bool enabled);
  bool Live() const { return live_; }
  // Takes this component off its object at the end of the frame.
  void Remove();

  // Runs the routine up to its first wait. It ends when the object is deactivated, and never begins on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Once, when the object first becomes active: every Awake of a tree comes before any OnEnable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update and after the code that made the object has had its turn.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After all updates, routines and triggers of the frame.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

 protected:
  Component() = default;

  // Handles a signal until this component is disabled; meant for OnEnable. The handler is a method or a function.
  template <class... Args, class Self, class Method>
  void Listen(Signal<Args...>& signal, Method Self::*method) {
    subscriptions_.push_back({signal, signal.Add(static_cast<Self*>(this), method)});
  }
  template <class... Args, class Function>
  void Listen(Signal<Args...>& signal, Function function) {
    subscriptions_.push_back({signal, signal.Add(this, std::move(function))});
  }

  // For the Awake of a manager that outlives scenes. The first one becomes `instance`; a later copy destroys its own
  // object and gets false.
  template <class Self>
  bool ClaimPersistent(Handle<Self>& instance) {
    const bool first = !instance;
    if (first) instance = static_cast<Self*>(this);
    PersistOrPerish(first);
    return first;
  }

 private:
  friend class Object;
  friend class World;

  struct Subscription {
    Handle<SignalBase> signal;
    Connection connection;
  };

  void PersistOrPerish(bool persist);
  void Wake();
  // Brings `live_` in line with the flags, calling OnEnable or OnDisable.
  void Refresh();
  void Finish();

  Object* owner_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  // Which per-frame hooks the class overrides; the others cost nothing.
  bool hasFixedUpdate_ = false;
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  Roster<Component>::Seat fixedUpdateSeat_;
  Roster<Component>::Seat updateSeat_;
  Roster<Component>::Seat lateUpdateSeat_;
  std::vector<RoutineHandle> routines_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace wk
