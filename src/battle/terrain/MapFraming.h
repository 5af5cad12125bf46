#pragma once

#include "state/config/BattleMap.h"

namespace wk {

// Where the camera looks at a map, and how far it may go.
class MapFraming {
 public:
  explicit MapFraming(const BattleMap& map);

  // What a player must see: roads, build tiles, portals and the castle, with their heights.
  const Rect& Action() const { return action_; }
  // The view that holds the action below the top bar, on a screen of that shape.
  Rect StartView(float aspect) const;
  // Holds the start view of any usual screen, and room to pull the action out from under a side panel.
  Rect Bounds() const;

 private:
  Rect action_;
};

}  // namespace wk
