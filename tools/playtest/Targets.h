#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// What a player can see and touch: the objects of the interface, and those of the world that have a trigger on a layer.
// Points and rectangles are the engine's screen pixels, y up.
namespace wk {

struct Target {
  Handle<Object> object;
  Rect rect;
  bool inWorld = false;
};

// Where a target can be tapped, or else why not.
struct Reach {
  std::optional<Vec2> point;
  std::string obstacle;
};

// Front to back.
std::vector<Target> AllTargets();
// Those with that name or visible text. "A/B" is a B somewhere below an object named A.
std::vector<Target> FindTargets(std::string_view query);
Reach ReachFor(std::string_view query);

std::string VisibleTextIn(const Object& object);
std::string DescribeTargets();

// Between the engine's screen pixels and a screenshot's.
Vec2 FlipY(Vec2 point);

}  // namespace wk
