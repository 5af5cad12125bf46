#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"

namespace wk {

// A picture cut into jointed parts, in its set-up pose. Measures are art pixels from the picture's pivot, y up.
struct Rig {
  // The parent of a part that hangs on the implicit bone "root".
  static constexpr int kRoot = -1;

  struct Part {
    std::string name;
    int parent = kRoot;  // An index into `parts`; a parent may come later than its child.
    Vec2 pivot{0, 0};    // The joint, in the whole picture's coordinates.
    Sprite sprite;       // Its own pivot is the joint. Empty for a marker.
    float alpha = 1;
    Blend blend = Blend::normal;

    bool operator==(const Part&) const = default;
  };

  // The rig of that sprite name, which stays valid for the rest of the run. Null, with one fault logged, when the
  // picture is missing or not a rig.
  static const Rig* Find(std::string_view name);
  // The same question without the fault.
  static bool Exists(std::string_view name);

  // The index of a part, or -1.
  int IndexOf(std::string_view partName) const;
  bool operator==(const Rig&) const = default;

  std::string name;
  std::string clipSet;
  Rect bounds;
  std::vector<Part> parts;  // In drawing order.
};

}  // namespace wk
