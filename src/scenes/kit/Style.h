#pragma once

#include "engine/text/TextStyle.h"

namespace wk {

struct Palette {
  static constexpr Color main = Color::Hex(0xFFF4DF);
  static constexpr Color highlight = Color::Hex(0xDED583);
  static constexpr Color completed = Color::Hex(0xD2BA8A);
  static constexpr Color locked = Color::Hex(0x727272);
  static constexpr Color good = Color::Hex(0x85C942);
  static constexpr Color bad = Color::Hex(0xEB5757);
  static constexpr Color onPaper = Color::Hex(0x564627);
  static constexpr Color paperHeading = Color::Hex(0x8A2A20);
  static constexpr Color ink = Color::Hex(0x24130C);
  static constexpr Color dim = Color::Hex(0x0C0A14, 0.6f);
  static constexpr Color quality[] = {Color::Hex(0x51CD4D), Color::Hex(0x2D9CDB), Color::Hex(0x9B51E0),
                                      Color::Hex(0xF2994A)};
};

// The game's kinds of lettering. All are centred and shrink to fit; only the running texts wrap.
struct Style {
  TextStyle text;
  Color color;

  // Light, for wood, stone and pictures.
  static const Style title;    // a window's
  static const Style button;   // a main button's, or a panel's title
  static const Style heading;  // gilt
  static const Style name;     // on cards, tabs and small buttons
  static const Style number;
  static const Style label;
  static const Style smallLabel;
  static const Style message;  // running text, a modal's
  static const Style body;     // running text
  static const Style note;     // running text, quieter
  static const Style basis;    // italic and quieter still, beneath figures

  // Dark, for parchment.
  static const Style paperTitle;
  static const Style paperHeading;
  static const Style paperLabel;
  static const Style paperBody;   // running text
  static const Style paperStory;  // running text, italic
};

}  // namespace wk
