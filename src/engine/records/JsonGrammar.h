#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// Follows JSON's grammar alone, and so goes past what the parser will not take: a number beyond a double, nesting
// deeper than it goes, an escape that names half a character, a text that is no UTF-8.
class JsonGrammar {
 public:
  explicit JsonGrammar(std::string_view text) : text_(text) {}

  struct Entry {
    std::string_view key;  // as it stands, in its quotes
    std::string_view value;
  };
  // The entries of the object that is the whole text, or none when the text is no object.
  std::optional<std::vector<Entry>> Object() {
    std::vector<Entry> entries;
    if (!Take('{')) return std::nullopt;
    if (!Take('}')) {
      do {
        Entry& entry = entries.emplace_back();
        if (!Span(entry.key, &JsonGrammar::Text) || !Take(':') || !Span(entry.value, &JsonGrammar::Value))
          return std::nullopt;
      } while (Take(','));
      if (!Take('}')) return std::nullopt;
    }
    SkipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return entries;
  }

 private:
  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool TakeIf(auto belongs) {
    if (at_ == text_.size() || !belongs(text_[at_])) return false;
    ++at_;
    return true;
  }
  bool TakeAny(std::string_view signs) {
    return TakeIf([&](char c) { return signs.find(c) != std::string_view::npos; });
  }
  void SkipBlanks() {
    while (TakeAny(" \t\r\n")) {
    }
  }
  // A sign after blanks.
  bool Take(char sign) {
    SkipBlanks();
    return TakeAny({&sign, 1});
  }
  bool Span(std::string_view& span, bool (JsonGrammar::*part)()) {
    SkipBlanks();
    const std::size_t from = at_;
    if (!(this->*part)()) return false;
    span = text_.substr(from, at_ - from);
    return true;
  }
  bool Digits() {
    if (!TakeIf(Digit)) return false;
    while (TakeIf(Digit)) {
    }
    return true;
  }

  bool Text() {
    if (!TakeAny("\"")) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') continue;
      if (!TakeAny("u")) {
        if (!TakeAny("\"\\/bfnrt")) return false;
        continue;
      }
      for (int digit = 0; digit < 4; ++digit) {
        if (!TakeAny("0123456789abcdefABCDEF")) return false;
      }
    }
    return false;
  }
  bool Number() {
    TakeAny("-");
    if (!TakeAny("0") && !Digits()) return false;
    if (TakeAny(".") && !Digits()) return false;
    if (TakeAny("eE")) {
      TakeAny("+-");
      if (!Digits()) return false;
    }
    return true;
  }
  bool Word() {
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_).starts_with(word)) {
        at_ += word.size();
        return true;
      }
    }
    return false;
  }
  // Its first sign tells which a scalar must be, so that one that fails is no other.
  bool Scalar() {
    if (at_ == text_.size()) return false;
    if (text_[at_] == '"') return Text();
    if (text_[at_] == '-' || Digit(text_[at_])) return Number();
    return Word();
  }
  bool Key() {
    SkipBlanks();
    return Text() && Take(':');
  }
  // Of any depth, without recursion: the brackets that are open wait in `closers`, the innermost last.
  bool Value() {
    std::string closers;
    for (;;) {
      SkipBlanks();
      if (TakeAny("[{")) {
        const char closer = text_[at_ - 1] == '[' ? ']' : '}';
        if (!Take(closer)) {
          closers += closer;
          if (closer == '}' && !Key()) return false;
          continue;
        }
      } else if (!Scalar()) {
        return false;
      }
      // A value is whole: what follows it closes brackets, or goes on to the next value within them.
      for (;;) {
        if (closers.empty()) return true;
        if (Take(',')) break;
        if (!Take(closers.back())) return false;
        closers.pop_back();
      }
      if (closers.back() == '}' && !Key()) return false;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace wk
