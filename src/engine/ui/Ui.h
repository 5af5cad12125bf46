#pragma once

#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Control.h"

namespace wk {

class Canvas;

// Runs all canvases. A frame calls HandleInput before its updates, Layout after them, and Draw over the world.
// Points and rectangles here are screen pixels.
class Ui : public Service<Ui> {
 public:
  struct Hit {
    Handle<Object> object;
    int sortingOrder = 0;
  };

  struct Shown {
    Handle<Object> object;
    Rect rect;  // as much of it as masks and the screen leave
  };

  void HandleInput();
  void Layout();
  void Draw(DrawList& list);

  // Everything that takes touches at a point. The first is the one that gets them.
  std::vector<Hit> HitsAt(Vec2 point);
  Object* TopAt(Vec2 point);
  bool IsOver(Vec2 point) { return TopAt(point) != nullptr; }
  bool IsPointerOver() { return IsOver(Input::Get().Pointer()); }
  // The object whose controls a press at the point would go to, or null.
  Object* ControlAt(Vec2 point);
  // The first of HitsAt where the touch that the interface follows was pressed, as it was then; nothing when no touch
  // is followed or none took it. A pressed button shrinks, so a later test at its edge would miss it.
  std::optional<Hit> PressedHit() const { return gesture_ ? gesture_->top : std::nullopt; }

  // All objects that are active, on the screen and not faded out, back to front. They may be covered by others.
  std::vector<Shown> AllShown();
  // Nothing if the object is not among those.
  std::optional<Rect> VisibleRect(const Object& object);

 private:
  friend class Canvas;

  struct Entry {
    Box* box;
    UiState state;
  };

  // The one touch that the interface follows.
  struct Gesture {
    int touch;
    Vec2 start;
    Handle<Object> target;
    std::optional<Hit> top;
    std::vector<Handle<Control>> pressed;
    Handle<Control> dragged;
    bool travelled = false;
  };

  // The active boxes, back to front.
  const std::vector<Entry>& Flatten();
  void Collect(Box& box, UiState state);

  void Press(const Touch& touch);
  void Follow(Touch touch);
  void Lift(const Touch& touch);

  GlyphAtlas glyphs_;
  Roster<Canvas> canvases_;
  std::vector<Entry> entries_;
  std::optional<Gesture> gesture_;
  std::vector<Handle<Control>> focused_;
};

}  // namespace wk
