#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

struct Letter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
};

// Reads <b> and <color=RRGGBB[AA]>, the latter with or without quotes and '#'. Anything else stays as it is written.
std::vector<Letter> ParseRichText(std::string_view text, bool readTags = true);

// The text as a player reads it, without its tags.
std::string PlainText(std::string_view text);

// Wraps the text in a colour tag.
std::string Colored(std::string_view text, Color color);

// Broken UTF-8 turns into U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace wk
