/*
 * Defines the lettering styles as constants built by two helpers, one for dark text on paper and
 * one for light text with an outline. The light helper starts from the dark one, so both shrink
 * and wrap by the same rules.
 */
#include "scenes/kit/Style.h"

namespace wk {
namespace {

// Text may shrink to 70% of its size, so 56 goes down to 39.2. Wrapping follows from the font:
// regular and italic wrap, display and bold stay on one line.
constexpr Style Dark(Font font, float size, Color color = Palette::onPaper) {
  const bool running = font == Font::regular || font == Font::italic;
  return {{.font = font, .size = size, .minSize = size * 0.7f, .wrap = running}, color};
}

constexpr Style Light(Font font, float size, Color color = Palette::main, float shadow = 0) {
  Style style = Dark(font, size, color);
  style.text.outline = 0.095f;
  style.text.shadow = shadow;
  style.text.outlineColor = Palette::ink;
  return style;
}

}  // namespace

// With constinit these are ready before any code runs, so other static objects may read them
// whatever the order of initialisation.
constinit const Style Style::title = Light(Font::display, 56, Palette::main, 0.07f);
constinit const Style Style::button = Light(Font::display, 44, Palette::main, 0.07f);
constinit const Style Style::heading = Light(Font::display, 32, Palette::highlight);
constinit const Style Style::name = Light(Font::display, 28);
constinit const Style Style::number = Light(Font::bold, 32);
constinit const Style Style::label = Light(Font::bold, 28);
constinit const Style Style::smallLabel = Light(Font::bold, 26);
constinit const Style Style::message = Light(Font::regular, 32);
constinit const Style Style::body = Light(Font::regular, 28);
constinit const Style Style::note = Light(Font::regular, 26, Palette::completed);
constinit const Style Style::basis = Light(Font::italic, 23, Palette::completed);

constinit const Style Style::paperTitle = Dark(Font::display, 46, Palette::paperHeading);
constinit const Style Style::paperHeading = Dark(Font::display, 32);
constinit const Style Style::paperLabel = Dark(Font::bold, 30);
constinit const Style Style::paperBody = Dark(Font::regular, 28);
constinit const Style Style::paperStory = Dark(Font::italic, 28);

}  // namespace wk
