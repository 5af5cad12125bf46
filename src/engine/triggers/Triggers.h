#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/triggers/StripGrid.h"
#include "engine/triggers/Trigger.h"

namespace wk {

// All live triggers: finds their contacts once a frame and answers queries. Needs the World.
class Triggers : public Service<Triggers>, public Tracked {
 public:
  Triggers();

  // The trigger of that layer under the point. Of several, the one that stands lowest, and so in front.
  Trigger* At(Vec2 point, std::string_view layer);
  // Of the triggers that overlap the circle, the one whose centre is nearest. An empty tag means any.
  Trigger* InCircle(Vec2 centre, float radius, std::string_view tag = {});
  // Where a ray first meets a trigger of that layer; its origin when that lies inside one.
  std::optional<Vec2> Ray(Vec2 origin, Vec2 direction, float length, std::string_view layer);

 private:
  friend class Trigger;

  // The triggers of one tag and those that watch them.
  struct Group {
    Roster<Trigger> members;
    Roster<Trigger> watchers;
  };
  struct Member {
    Trigger* trigger;
    std::uint64_t life;
    PlacedOutline placed;
  };
  struct Change {
    Handle<Trigger> watcher;
    std::uint64_t watcherLife;
    Trigger::Contact contact;
  };

  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  void Step();
  void FindChanges(Group& group);
  void FindChanges(Trigger& watcher);
  static void Enter(const Change& change);
  static void Exit(Trigger& watcher, std::uint64_t life);

  std::uint64_t lives_ = 0;
  Roster<Trigger> all_;
  std::map<std::string, Group> groups_;

  // Working space of a step.
  std::vector<Member> members_;
  std::vector<Rect> bounds_;
  StripGrid grid_;
  std::vector<Change> enters_, exits_;
};

}  // namespace wk
