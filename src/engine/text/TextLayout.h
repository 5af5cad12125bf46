#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace wk {

class DrawList;

// A text broken into lines and set in a box whose lower left corner is (0, 0). Needs no renderer until it is drawn.
struct TextLayout {
  static constexpr float kUnbounded = 1e6f;

  struct Glyph {
    char32_t code;
    Font font;
    Vec2 pen;  // on the baseline
    float advance;
    std::optional<Color> color;
  };

  static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);
  // The room that the text takes at its full size, when lines may be `width` long.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float width = kUnbounded);

  // `restingScale` is the pixels a unit has while nothing is animated: glyphs are exact at that scale.
  // Tags replace `color`; `tint` multiplies whichever holds.
  void Draw(DrawList& list, const Affine& toScreen, float restingScale, Color color, Color tint = {}) const;

  TextStyle style;            // with the size that it shrank to
  std::vector<Glyph> glyphs;  // one for each character, blanks included
  Vec2 size{0, 0};
  int lines = 0;
  bool overflows = false;  // is larger than its box, or had to split a word
  bool lacksGlyph = false;
};

}  // namespace wk
