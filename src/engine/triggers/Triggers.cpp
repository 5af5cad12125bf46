/*
 * Finds which triggers began or ceased to touch, and answers queries about points, circles and
 * rays. On each World onMoved, Step goes through the tags, places the members of a tag, and
 * compares what each watcher touches with the contacts it had. The changes are collected first and
 * then raised through Exit and Enter. Lives identify the contacts: they only grow, and 0 marks a
 * trigger that is switched off. The queries use no grid but test the enabled triggers one by one.
 */
#include "engine/triggers/Triggers.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace wk {

Triggers::Triggers() { World::Get().onMoved.Add(this, &Triggers::Step); }

void Triggers::Add(Trigger& trigger) {
  trigger.life_ = ++lives_;
  // Without this, a fast trigger that is enabled again elsewhere would sweep all the way from its
  // old place.
  trigger.lastPosition_ = trigger.Owner().Position();
  all_.Join(trigger, trigger.seat_);
  if (!trigger.tag.empty()) groups_[trigger.tag].members.Join(trigger, trigger.memberSeat_);
  if (!trigger.watches.empty()) groups_[trigger.watches].watchers.Join(trigger, trigger.watcherSeat_);
}

void Triggers::Remove(Trigger& trigger) {
  // The life is cleared first, so an Enter still waiting in the current Step is dropped. The old
  // number is kept because watchers hold their contacts under it.
  const std::uint64_t life = std::exchange(trigger.life_, 0);
  trigger.seat_.Leave();
  trigger.memberSeat_.Leave();
  trigger.watcherSeat_.Leave();
  while (!trigger.contacts_.empty()) Exit(trigger, trigger.contacts_.front().life);
  if (!trigger.tag.empty()) groups_[trigger.tag].watchers.ForEach([life](Trigger& watcher) { Exit(watcher, life); });
}

// Handlers run only after all contacts are found, and each change is checked again in its turn, because an earlier
// handler may have switched either side off.
void Triggers::Step() {
  // In a pause the last positions stay untouched too, so a fast trigger's next sweep still starts
  // from where it was last examined.
  if (Time::Delta() == 0) return;
  enters_.clear();
  exits_.clear();
  for (auto& [tag, group] : groups_) FindChanges(group);
  for (const Change& change : exits_) Exit(*change.watcher, change.contact.life);
  for (const Change& change : enters_) Enter(change);
}

void Triggers::FindChanges(Group& group) {
  // Without watchers, placing the members would be wasted work.
  if (group.watchers.Size() == 0) return;
  members_.clear();
  bounds_.clear();
  group.members.ForEach([this](Trigger& member) {
    members_.push_back({&member, member.life_, member.Placed()});
    bounds_.push_back(members_.back().placed.Bounds());
  });
  // The grid reports indices into `bounds_`, so `members_` must keep the same order.
  grid_.Rebuild(bounds_);
  group.watchers.ForEach([this](Trigger& watcher) { FindChanges(watcher); });
}

// The grid yields members by ascending life, as the known contacts are kept, so one pass compares the two.
void Triggers::FindChanges(Trigger& watcher) {
  const Affine transform = watcher.Owner().Transform();
  const Vec2 moved = transform.origin - std::exchange(watcher.lastPosition_, transform.origin);
  const PlacedOutline placed(watcher.outline, transform, watcher.fast ? moved : Vec2{0, 0});
  const Rect bounds = placed.Bounds();

  auto known = watcher.contacts_.begin();
  // With known lives 3, 5, 8 and touches of 5 and 9, 3 is lost on reaching 5, 5 is kept, 8 is lost
  // on reaching 9, and 9 is new.
  const auto loseContactsBefore = [&](std::uint64_t life) {
    for (; known != watcher.contacts_.end() && known->life < life; ++known) {
      exits_.push_back({watcher, watcher.life_, *known});
    }
  };
  const auto touch = [&](Trigger& other, std::uint64_t life) {
    loseContactsBefore(life);
    if (known != watcher.contacts_.end() && known->life == life) {
      ++known;
    } else {
      enters_.push_back({watcher, watcher.life_, {life, other}});
    }
  };
  if (Trigger* only = watcher.only.Get()) {
    const PlacedOutline other = only->Placed();
    // A target that is switched off has life 0 and is not touched, so an old contact with it ends
    // below.
    if (only->life_ != 0 && bounds.Overlaps(other.Bounds()) && placed.Overlaps(other)) touch(*only, only->life_);
  } else {
    grid_.ForEachNear(bounds, [&](std::size_t index) {
      const Member& member = members_[index];
      // The cheap test of the bounds comes first, since the grid also yields near misses. A
      // watcher that carries the tag it watches must not meet itself.
      if (bounds.Overlaps(bounds_[index]) && member.trigger != &watcher && placed.Overlaps(member.placed)) {
        touch(*member.trigger, member.life);
      }
    });
  }
  // No life is higher than `lives_`, so this gives up the contacts that are left.
  loseContactsBefore(lives_ + 1);
}

void Triggers::Enter(const Change& change) {
  Trigger& watcher = *change.watcher;
  Trigger& other = *change.contact.other;
  if (watcher.life_ != change.watcherLife || other.life_ != change.contact.life) return;
  // The contact is stored before the handler runs, so that a handler that switches a side off gets
  // a matching exit.
  watcher.contacts_.insert(std::ranges::lower_bound(watcher.contacts_, other.life_, {}, &Trigger::Contact::life),
                           change.contact);
  Guarded(watcher.Owner(), [&] { watcher.onEnter.Raise(other); });
}

void Triggers::Exit(Trigger& watcher, std::uint64_t life) {
  const auto contact = std::ranges::lower_bound(watcher.contacts_, life, {}, &Trigger::Contact::life);
  // A handler may have ended this contact already; then there is nothing left to report.
  if (contact == watcher.contacts_.end() || contact->life != life) return;
  const Handle<Trigger> other = contact->other;
  // Erased before the handler runs, so that switching the watcher off in there does not report the
  // same exit twice.
  watcher.contacts_.erase(contact);
  Guarded(watcher.Owner(), [&] { watcher.onExit.Raise(*other); });
}

Trigger* Triggers::At(Vec2 point, std::string_view layer) {
  Trigger* front = nullptr;
  all_.ForEach([&](Trigger& trigger) {
    if (trigger.layer != layer || !trigger.Contains(point)) return;
    // Of several triggers at the point, the one whose object has the lowest y wins.
    if (!front || trigger.Owner().Position().y < front->Owner().Position().y) front = &trigger;
  });
  return front;
}

Trigger* Triggers::InCircle(Vec2 centre, float radius, std::string_view tag) {
  const Outline outline = Outline::Circle(radius, centre);
  const PlacedOutline circle(outline, {});
  Trigger* nearest = nullptr;
  all_.ForEach([&](Trigger& trigger) {
    if ((!tag.empty() && trigger.tag != tag) || !circle.Overlaps(trigger.Placed())) return;
    // Nearness is measured between centres, not to the edge of the area. An empty tag admits all
    // triggers.
    if (!nearest || Distance(trigger.Placed().Centre(), centre) < Distance(nearest->Placed().Centre(), centre)) {
      nearest = &trigger;
    }
  });
  return nearest;
}

std::optional<Vec2> Triggers::Ray(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
  // A zero direction cannot be normalised; the ray then shrinks to its origin and hits only areas
  // that contain it.
  const Vec2 end = direction == Vec2{0, 0} ? origin : origin + glm::normalize(direction) * length;
  std::optional<float> first;
  all_.ForEach([&](Trigger& trigger) {
    if (trigger.layer != layer) return;
    if (const auto entry = trigger.Placed().Entry(origin, end); entry && (!first || *entry < *first)) first = entry;
  });
  if (!first) return std::nullopt;
  return Lerp(origin, end, *first);
}

}  // namespace wk
