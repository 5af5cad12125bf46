#pragma once

#include "engine/core/Component.h"

namespace wk {

class WorldRenderer;

// Orders its object's picture by height, so that what stands lower on the screen is drawn in front.
class SortOrder : public Component {
 public:
  explicit SortOrder(bool moving = false, float offset = 0) : doUpdate(moving), offset_y(offset) {}

  bool doUpdate;
  float offset_y;

  // The sorting order of something whose foot is at this world height.
  static int At(float y);

  void UpdateSorting();
  void OnEnable() override;

 private:
  Routine KeepSorting();

  Handle<WorldRenderer> renderer_;
  RoutineHandle sorting_;
};

}  // namespace wk
