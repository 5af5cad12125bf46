#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace wk {

// Rich text set in its box.
class Text final : public Graphic {
 public:
  std::string text;
  TextStyle style;

  // As set in the box's present size: its lines, whether it overflows, whether it lacks a glyph.
  const TextLayout& Laid() const;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Draw(DrawList& list, const UiState& state) override;

 private:
  // What has been worked out for one text in one style.
  struct Known {
    std::string text;
    TextStyle style;
    std::optional<float> width;
    std::optional<Vec2> wrapped;
    std::optional<Vec2> box;
    TextLayout layout;
  };

  Known& Current() const;

  mutable Known known_;
};

}  // namespace wk
