/*
 * Checks rich-text parsing on plain strings first, then the placing of glyphs through a fixture
 * whose style each test may change before laying text out. Box widths are measured from sample
 * text, so the expected line breaks don't hang on exact font metrics. A result is read back from
 * the glyphs themselves: their codes, fonts and pen heights.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace wk {
namespace {

TEST(RichText, RemovesItsOwnTagsAndNothingElse) {
  // A tag goes only if it is well formed: an unknown name or colour stays as text, while a closing
  // tag without a partner vanishes. A cut-off UTF-8 byte turns into U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>да</b> <color=#EB5757>no</color>", "да no"},
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
      {"<Name> <color=nonsense>x", "<Name> <color=nonsense>x"},
      {"stray</color></b> <b", "stray <b"},
      {"cut \xD0", "cut \uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text), plain);
}

TEST(RichText, ReadsEverySpellingOfAColourAndNestsThem) {
  for (const std::string value : {"#85C942", "85c942", "'#85C942'", "'85C942'", "\"#85C942FF\""}) {
    // The inner colour ends at its own closing tag, so "c" returns to the outer colour and "d" has
    // none.
    const auto letters = ParseRichText("<color=" + value + ">a" + Colored("b", Color::Hex(0x102030)) + "c</color>d");
    ASSERT_EQ(letters.size(), 4u) << value;
    EXPECT_EQ(letters[0].color, Color::Hex(0x85C942));
    EXPECT_EQ(letters[1].color, Color::Hex(0x102030));
    EXPECT_EQ(letters[2].color, Color::Hex(0x85C942));
    EXPECT_FALSE(letters[3].color);
  }
}

class TextLayoutTest : public testing::Test {
 protected:
  float WidthOf(const char* text) { return TextLayout::Measure(text, style).x; }

  // The text with a bar before each line after the first.
  static std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      // The y axis points up, so a lower pen means a new line. Spaces and newlines are glyphs too
      // and appear in the result.
      if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) lines += '|';
      lines += layout.glyphs[i].code;
    }
    return EncodeUtf8(lines);
  }

  Assets assets;
  TextStyle style;
};

TEST_F(TextLayoutTest, Wraps) {
  // The space at a break hangs over the edge: "one two " fits a box as wide as "one two". A minus
  // sign stays with its number, and only a word too wide for the box is split and counts as
  // overflow.
  const struct {
    const char *text, *asWideAs, *lines;
    bool overflows;
  } cases[] = {
      {"one two three", "one two", "one two |three", false},
      {"один  два\n\nтри", "один", "один  |два\n|\n|три", false},
      {"иди в замок", "иди в зам", "иди |в замок", false},
      {"long-lived", "long-li", "long-|lived", false},
      {"nnn -50", "nnn -5", "nnn |-50", false},
      {"城堡守卫", "城堡守", "城堡|守卫", false},
      {"nn nn nn nn", "nn nn nn", "nn nn |nn nn", false},  // centred lines are evened out
      {"nnnnn", "nnn", "nnn|nn", true},
  };
  for (const auto& test : cases) {
    const TextLayout layout = TextLayout::Of(test.text, style, {WidthOf(test.asWideAs), 500});
    EXPECT_EQ(Lines(layout), test.lines);
    EXPECT_EQ(layout.overflows, test.overflows) << test.text;
  }
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
  style.minSize = 20;
  const float width = WidthOf("Стрельбище");
  const TextLayout shrunk = TextLayout::Of("Стрельбище", style, {width * 0.9f, 100});
  EXPECT_EQ(shrunk.style.size, 25);
  EXPECT_FALSE(shrunk.overflows);
  // Half the width would need a size of about 14, so the size stops at 20 and the word overflows.
  const TextLayout hopeless = TextLayout::Of("Стрельбище", style, {width * 0.5f, 100});
  EXPECT_EQ(hopeless.style.size, 20);
  EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, ChoosesAFontForEachCharacter) {
  style.font = Font::display;
  const TextLayout layout = TextLayout::Of("Я7・", style, {500, 100});
  EXPECT_EQ(layout.glyphs[0].font, Font::display);
  EXPECT_EQ(layout.glyphs[1].font, Font::bold);
  EXPECT_EQ(layout.glyphs[2].font, Font::fallback);
  EXPECT_FALSE(layout.lacksGlyph);
  EXPECT_TRUE(TextLayout::Of("\U0001F3F0", style, {500, 100}).lacksGlyph);
  // Kerning pulls this pair together, so its width is less than the sum of its letters.
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

}  // namespace
}  // namespace wk
