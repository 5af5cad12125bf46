#pragma once

#include "engine/text/Align.h"

namespace wk {

// `fallback` supplies the characters that the others lack.
enum class Font { regular, bold, italic, display, fallback };

// How a text is set. Its colour belongs to whatever shows it.
struct TextStyle {
  Font font = Font::regular;
  float size = 28;
  float minSize = 0;  // shrinks as far as this to fit its box; 0 never shrinks
  Vec2 align = Align::centre;
  bool wrap = true;
  bool rich = true;         // reads <color> and <b>; off for what players type
  bool plainDigits = true;  // the display font takes its digits from the bold one

  // Fractions of the size.
  float lineHeight = 1.2f;
  float outline = 0;
  float shadow = 0;  // how far a copy in the outline's colour drops
  Color outlineColor{0, 0, 0, 1};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace wk
