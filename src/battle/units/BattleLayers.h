#pragma once

namespace wk {

// The battle's sorting layers, from the back. Only `standing` is ordered by height (see SortOrder), and it is the
// renderers' default, so whatever stands on the ground need not name a layer.
struct SortingLayer {
  static constexpr int ground = -5;
  static constexpr int tiles = -4;
  static constexpr int spots = -3;
  static constexpr int range = -2;
  static constexpr int marks = -1;  // Selection marks and shadows.
  static constexpr int standing = 0;
  static constexpr int flying = 1;
  static constexpr int effects = 2;  // Projectiles too.
  static constexpr int weather = 3;
  static constexpr int aims = 4;  // A spell's aim and the rim of its range, which nothing on the field may hide.
  static constexpr int bars = 5;
  static constexpr int hints = 6;
};

// What a trigger is, for those that watch it.
struct TriggerTag {
  static constexpr const char* enemy = "enemy";
  static constexpr const char* castle = "castle";
  static constexpr const char* tower = "tower";
};

// Where a tap looks. A trigger on either layer has a Link on its object.
struct TriggerLayer {
  static constexpr const char* building = "building";
  static constexpr const char* tile = "tile";
};

}  // namespace wk
