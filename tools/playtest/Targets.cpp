/*
 * Answers what is on the screen, what it is called and where it can be tapped. AllTargets gathers
 * the world's triggers and the interface's objects, FindTargets keeps those that match a query,
 * and ReachFor picks a point among them. Nothing is remembered between calls, so a result
 * describes the moment it was asked for and is out of date after the next frame.
 */
#include "playtest/Targets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/triggers/Trigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace wk {
namespace {

std::string OwnText(const Object& object) {
  const Text* text = object.Get<Text>();
  return text ? PlainText(text->text) : std::string();
}

bool Matches(const Object& object, std::string_view query) {
  if (object.name == query || OwnText(object) == query) return true;
  // A text may hold slashes of its own, so each one is tried as the separator.
  for (auto slash = query.find('/'); slash != std::string_view::npos; slash = query.find('/', slash + 1)) {
    // The right part must fit the object and the left part some ancestor, not necessarily the
    // parent. "A/B/C" is tried as "A" above "B/C", then as "A/B" above "C", and both parts may be
    // split again.
    if (!Matches(object, query.substr(slash + 1))) continue;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
      if (Matches(*above, query.substr(0, slash))) return true;
    }
  }
  return false;
}

// Whether a touch that the interface gives to `top` is one on the target.
bool Reaches(const Target& target, const Object* top) {
  if (!top) return true;
  // For an interface target, the touch may land on a child, such as the label on a button, or on a
  // parent, such as the button round a label. A world target is blocked by whatever the interface
  // has at that point.
  return !target.inWorld && (top->IsWithin(*target.object) || target.object->IsWithin(*top));
}

}  // namespace

std::vector<Target> AllTargets() {
  std::vector<Target> targets;
  for (const auto& part : World::Get().SceneRoot().Children()) {
    // Most of a scene's objects are its windows', and searching those is slow.
    if (!Camera::main || part->Get<Canvas>()) continue;
    for (const Handle<Trigger>& trigger : part->AllInChildren<Trigger>()) {
      if (!trigger->Live() || trigger->layer.empty()) continue;
      // Cut to the screen, so a trigger wholly outside is dropped, and the centre of one that is
      // partly visible can still be touched.
      const Rect rect = Camera::main->WorldToScreen().Bounds(trigger->Bounds()).Intersection(Screen::Get().Bounds());
      if (!rect.Empty()) targets.push_back({trigger->Owner(), rect, true});
    }
  }
  for (const Ui::Shown& shown : Ui::Get().AllShown()) targets.push_back({shown.object, shown.rect});
  // The world's triggers were added first, so turning the list round puts the interface in front
  // of them.
  std::ranges::reverse(targets);
  return targets;
}

std::vector<Target> FindTargets(std::string_view query) {
  std::vector<Target> targets = AllTargets();
  std::erase_if(targets, [query](const Target& target) { return !Matches(*target.object, query); });
  return targets;
}

Reach ReachFor(std::string_view query) {
  // This obstacle stands if nothing matches. Otherwise the last covered match names what is in its
  // way, which matters only while `point` is empty.
  Reach reach{.obstacle = "cannot be seen"};
  for (const Target& target : FindTargets(query)) {
    const Vec2 point = target.rect.Centre();
    const Object* top = Ui::Get().TopAt(point);
    if (!Reaches(target, top)) {
      // `top` cannot be null here, as Reaches accepts that case.
      reach.obstacle = "is covered by " + top->Path();
    } else if (target.inWorld || Ui::Get().ControlAt(point)) {
      return {point};
    } else if (!reach.point) {
      // A mere label gives way to a control that says the same.
      reach.point = point;
    }
  }
  return reach;
}

std::string VisibleTextIn(const Object& object) {
  std::string joined;
  for (const Ui::Shown& shown : Ui::Get().AllShown()) {
    const std::string text = shown.object->IsWithin(object) ? OwnText(*shown.object) : std::string();
    if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
  }
  return joined;
}

std::string DescribeTargets() {
  std::vector<Target> targets = AllTargets();
  std::ranges::reverse(targets);
  std::string lines;
  for (const auto& [object, rect, inWorld] : targets) {
    int depth = 0;
    // The topmost ancestor is not counted, so an object directly below it has depth 0 and its
    // child depth 1. World targets are not indented.
    for (const Object* above = object->Parent(); !inWorld && above->Parent(); above = above->Parent()) ++depth;
    std::string text = OwnText(*object);
    // Keeps a target on one line of the listing.
    std::ranges::replace(text, '\n', ' ');
    // With y running up, the upper left corner is the least x and the greatest y. On a screen 720
    // high, a top edge at 700 is printed as 20.
    const Vec2 corner = FlipY({rect.min.x, rect.max.y});
    lines += fmt::format("{:{}}{}{}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", "", depth, object->name,
                         inWorld || object->Get<Control>() ? "*" : "", text.empty() ? "" : " \"" + text + '"', corner.x,
                         corner.y, rect.Size().x, rect.Size().y);
  }
  return lines;
}

// Its own inverse, so it serves both ways: with a height of 720, 100 becomes 620 and 620 becomes
// 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Get().Size().y - point.y}; }

}  // namespace wk
