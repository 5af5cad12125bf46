#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/triggers/Outline.h"

namespace wk {

// An area that follows its object's position, rotation and scale. It can be found by queries (see Triggers), be
// noticed by others through its tag, and notice the triggers of one tag. Set those two before it is enabled.
class Trigger : public Component {
 public:
  explicit Trigger(Outline area = {}) : outline(std::move(area)) {}

  Outline outline;
  std::string tag;
  std::string layer;
  // The tag of the triggers whose contacts this one reports.
  std::string watches;
  // For projectiles: everything on the way since the last frame counts as touched.
  bool fast = false;
  // When set, no other trigger is looked at, which keeps a homing shot cheap in a crowd.
  Handle<Trigger> only;

  // Contacts are reported after each frame's movement, but not in a pause. Switching either side off or destroying it
  // reports the exit at once; so connect with Add(this, ...) in Awake, since Listen would already have let go.
  Signal<Trigger&> onEnter;
  Signal<Trigger&> onExit;

  PlacedOutline Placed() const;
  bool Contains(Vec2 point) const { return Placed().Contains(point); }
  Rect Bounds() const { return Placed().Bounds(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Triggers;

  struct Contact {
    std::uint64_t life;
    Handle<Trigger> other;
  };

  // Each enabling is a new life with a higher number, so a pooled object that comes back is met anew.
  std::uint64_t life_ = 0;
  Vec2 lastPosition_{0, 0};
  std::vector<Contact> contacts_;  // By ascending life.
  Roster<Trigger>::Seat seat_, memberSeat_, watcherSeat_;
};

}  // namespace wk
