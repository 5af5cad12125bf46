#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Image;

// One piece of a mana bar that is lit piece by piece.
class ManaSegment : public Component {
 public:
  std::vector<Handle<Image>> image;
  std::vector<Color> enabledColor;  // as the images were when it woke
  Color disabledColor{1, 1, 1, 0};

  void EnableSegment();
  void DisableSegment();

  void Awake() override;
};

}  // namespace wk
