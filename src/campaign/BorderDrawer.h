#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

class Chapter;
class LineRenderer;
class ShapeRenderer;
class Trigger;

// A chapter's outline on the map: its border line, the shade over it while it is locked, and the area that takes taps.
class BorderDrawer : public Component {
 public:
  static constexpr const char* kLayer = "chapter";

  Handle<Chapter> chapter;
  Handle<ShapeRenderer> shape;
  Handle<LineRenderer> line;
  // Its children are the border's points.
  Handle<Object> pointParent;
  // What the line is drawn with; empty for plain colour.
  Sprite closedMat, openMat;
  Handle<Trigger> tapCollider;  // optional

  void CreateShapeAndBorder();
  void UpdateBorderAndShape();
  void TryChapterIn();
  void Setup();
  void Build() { Setup(); }

  void OnEnable() override;
  void Start() override { Setup(); }
};

}  // namespace wk
