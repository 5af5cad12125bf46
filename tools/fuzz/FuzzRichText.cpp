// A text with tags, as a letter or a nickname from the backend may be: read, and set in a small box.

#include <cmath>

#include "Fuzz.h"
#include "engine/assets/Assets.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace wk {

void Fuzz(std::string_view input) {
  const std::u32string letters = DecodeUtf8(input);
  Require(DecodeUtf8(EncodeUtf8(letters)) == letters, "mended text stays as it is");
  Require(ParseRichText(input).size() <= letters.size(), "tags add no letters");
  PlainText(input);

  static const Assets fonts;
  const TextLayout layout = TextLayout::Of(input, {.font = Font::display, .minSize = 14}, {200, 60});
  Require(std::isfinite(layout.size.x) && std::isfinite(layout.size.y), "the text has a size");
}

}  // namespace wk
