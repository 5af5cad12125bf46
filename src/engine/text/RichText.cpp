#include "engine/text/RichText.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/core/HexColor.h"

namespace wk {
namespace {

std::optional<Color> ParseColor(std::string digits) {
  std::erase_if(digits, [](char c) { return c == '\'' || c == '"' || c == '#'; });
  return ParseHexColor(digits);
}

// The tags that are open at some point of a text.
struct OpenTags {
  std::vector<Color> colors;
  int bold = 0;

  // False for what is not a tag of ours.
  bool Read(const std::string& tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b") {
      if (bold > 0) --bold;
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, bool readTags) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  OpenTags open;
  for (size_t i = 0; i < codes.size(); ++i) {
    const size_t close = readTags && codes[i] == '<' ? codes.find('>', i) : codes.npos;
    if (close != codes.npos && open.Read(EncodeUtf8(codes.substr(i + 1, close - i - 1)))) {
      i = close;
    } else if (codes[i] != '\r') {
      letters.push_back({.code = codes[i] == '\t' ? U' ' : codes[i], .bold = open.bold > 0});
      if (!open.colors.empty()) letters.back().color = open.colors.back();
    }
  }
  return letters;
}

std::string PlainText(std::string_view text) {
  std::u32string codes;
  for (const Letter& letter : ParseRichText(text)) codes += letter.code;
  return EncodeUtf8(codes);
}

std::string Colored(std::string_view text, Color color) {
  return fmt::format("<color=#{:06X}>{}</color>", RgbaOf(color) >> 8, text);
}

std::u32string DecodeUtf8(std::string_view text) {
  // The library throws on a sequence cut short by the end of the text, so the text is given a whole last character.
  std::u32string codes = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
  codes.pop_back();
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) { return utf8::utf32to8(text); }

}  // namespace wk
