/*
 * Turns a string into glyphs placed in a box. Shape settles each glyph's font and its advance at
 * size 1, so BreakLines can run again for one size or width after another without shaping anew;
 * each run overwrites the layout's lines, size and overflows. Of shrinks the size until the text
 * fits, evens out centred lines, and only then writes the pens and multiplies the advances by the
 * size, so no line breaking may follow that. Measure stops after one BreakLines.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace wk {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float kSlack = 0.05f;        // a box made to a measured size must hold the text despite rounding
constexpr float kDisplaySpace = 1.5f;  // outlines would fill the display font's narrow blank
constexpr float kCapHeight = 0.7f;     // capitals are centred on their line

// `end` is exclusive. Blanks at the end belong to the line, but spaces there do not count in
// `width`.
struct Line {
  size_t begin, end;
  float width;
};

bool IsIdeograph(char32_t code) { return code >= 0x2E80 && code <= 0x9FFF; }
bool IsLetterOrDigit(char32_t code) { return code < 0x80 ? std::isalnum(code) : code >= 0x400 && code <= 0x4FF; }
bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

Font FontOf(const Letter& letter, const TextStyle& style) {
  if (style.font != Font::display) return letter.bold ? Font::bold : style.font;
  return style.plainDigits && letter.code >= '0' && letter.code <= '9' ? Font::bold : Font::display;
}

// Chooses each character's font and its advance at size 1.
void Shape(std::string_view text, TextLayout& layout) {
  Fonts& fonts = Fonts::Shared();
  for (const Letter& letter : ParseRichText(text, layout.style.rich)) {
    Glyph glyph{letter.code, FontOf(letter, layout.style), {0, 0}, 0, letter.color};
    if (letter.code != '\n') {
      const std::optional<Font> font = fonts.Provider(glyph.font, glyph.code);
      if (!font) layout.lacksGlyph = true;
      glyph.font = font.value_or(glyph.font);
      glyph.advance = fonts.Advance(glyph.font, glyph.code);
      if (glyph.font == Font::display && glyph.code == ' ') glyph.advance *= kDisplaySpace;
      // Kerning goes into the earlier glyph's advance and only within one font, so it has to wait
      // until both providers are known.
      if (Glyph* last = layout.glyphs.empty() ? nullptr : &layout.glyphs.back();
          last && last->font == glyph.font && !IsBlank(last->code) && !IsBlank(glyph.code)) {
        last->advance += fonts.Kerning(glyph.font, last->code, glyph.code);
      }
    }
    layout.glyphs.push_back(glyph);
  }
}

// Needs i >= 1 and a glyph i that is not blank. "well-known" may break after its hyphen, but "-5"
// may not, as nothing but a blank or the start precedes the sign.
bool MayBreakBefore(const std::vector<Glyph>& glyphs, size_t i) {
  const char32_t before = glyphs[i - 1].code, code = glyphs[i].code;
  const bool hyphen = before == '-' && i > 1 && !IsBlank(glyphs[i - 2].code);
  // A word of one letter or digit stays with the next.
  const bool leans =
      before == ' ' && i > 1 && IsLetterOrDigit(glyphs[i - 2].code) && (i == 2 || IsBlank(glyphs[i - 3].code));
  return (before == ' ' && !leans) || hyphen || IsIdeograph(before) || IsIdeograph(code);
}

// Breaks the glyphs into lines at the style's present size and notes how they fit the box.
std::vector<Line> BreakLines(TextLayout& layout, Vec2 box) {
  const TextStyle& style = layout.style;
  const std::vector<Glyph>& glyphs = layout.glyphs;
  std::vector<Line> lines;
  bool splitWord = false;
  for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < glyphs.size()) {
      const Glyph& glyph = glyphs[line.end];
      pen += glyph.advance * style.size;
      // The first glyph of a line is taken however narrow the box is; otherwise the outer loop
      // would never advance.
      if (style.wrap && line.end > begin && !IsBlank(glyph.code)) {
        if (MayBreakBefore(glyphs, line.end)) atLastBreak = line;
        if (pen > box.x + kSlack) {
          splitWord |= !atLastBreak;
          line = atLastBreak.value_or(line);
          break;
        }
      }
      ++line.end;
      if (glyph.code == '\n') break;
      if (glyph.code != ' ') line.width = pen;
    }
    lines.push_back(line);
  }

  layout.lines = static_cast<int>(lines.size());
  layout.size = {0, layout.lines * style.lineHeight * style.size};
  for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
  // The leading of one line may stick out of the box: two lines at size 20 and line height 1.2
  // measure 48, but fit a height of 44.
  const float leading = (style.lineHeight - 1) * style.size;
  layout.overflows = splitWord || layout.size.x > box.x + kSlack || layout.size.y - leading > box.y + kSlack;
  return lines;
}

// The same number of lines, as even as they can be, so that a centred text does not end in a lone word.
std::vector<Line> Balance(TextLayout& layout, Vec2 box) {
  constexpr float kCloseEnough = 8;
  const int lines = layout.lines;
  float tooNarrow = layout.size.x / 2, enough = layout.size.x;
  // `enough` stays a width that holds the text in as many lines. From 400 the gap goes 200, 100,
  // 50, 25, 12.5, 6.25, which takes five trials.
  while (enough - tooNarrow > kCloseEnough) {
    const float width = (tooNarrow + enough) / 2;
    BreakLines(layout, {width, box.y});
    (layout.overflows || layout.lines > lines ? tooNarrow : enough) = width;
  }
  // The last trial may have been too narrow and has left its results in the layout, hence one more
  // run.
  return BreakLines(layout, {enough, box.y});
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
  TextLayout layout{.style = style};
  Shape(text, layout);
  float& size = layout.style.size;
  std::vector<Line> lines = BreakLines(layout, box);
  // `size` refers into layout.style, where BreakLines reads it. From 28 with a minSize of 26.5 it
  // tries 27, then 26.5; if even that is too large, overflows stays set.
  while (layout.overflows && style.minSize > 0 && size > style.minSize) {
    size = std::max(size - 1, style.minSize);
    lines = BreakLines(layout, box);
  }

  const bool centred = style.align.x == Align::centre.x;
  if (style.wrap && centred && layout.lines > 1 && !layout.overflows) lines = Balance(layout, box);

  const float lineHeight = style.lineHeight * size;
  const float top = layout.size.y + (box.y - layout.size.y) * style.align.y;
  // At size 20 and line height 1.2, capitals take 14 of 24, so the baseline lies 19 below the top
  // and 5 remain above and below them.
  float baseline = top - (lineHeight + kCapHeight * size) / 2;
  for (const Line& line : lines) {
    float pen = (box.x - line.width) * style.align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      Glyph& glyph = layout.glyphs[i];
      glyph.pen = {pen, baseline};
      glyph.advance *= size;
      pen += glyph.advance;
    }
    baseline -= lineHeight;
  }
  return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  TextLayout layout{.style = style};
  Shape(text, layout);
  BreakLines(layout, {width, kUnbounded});
  return layout.size;
}

}  // namespace wk
