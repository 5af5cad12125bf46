#include "engine/records/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/HexColor.h"
#include "engine/records/Document.h"

namespace wk {
namespace {

constexpr int kMaxDepth = 64;

Document ToDocument(const nlohmann::ordered_json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return {.kind = Document::Kind::text, .scalar = json.get<std::string>()};
  if (json.is_primitive()) return {.kind = Document::Kind::word, .scalar = json.dump()};
  Document node{.kind = json.is_array() ? Document::Kind::list : Document::Kind::map};
  for (auto child = json.begin(); child != json.end(); ++child) {
    node.children.push_back(ToDocument(*child));
    if (json.is_object()) node.children.back().key = child.key();
  }
  return node;
}

// `depth` is that at which the text stands within a larger one.
Document ParseJson(std::string_view text, int depth = 0) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  // The depth is checked while parsing, since copying a deeply nested value would overflow the stack.
  const auto checkDepth = [depth](int within, auto, const auto&) {
    if (depth + within > kMaxDepth) throw RecordError("malformed JSON: nested too deeply");
    return true;
  };
  const auto json = nlohmann::ordered_json::parse(text, checkDepth, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw RecordError("malformed JSON");
  return ToDocument(json);
}

std::string Quoted(std::string_view text) {
  return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
std::string RealText(const void* value) {
  const T number = *static_cast<const T*>(value);
  if (!std::isfinite(number)) throw RecordError("JSON cannot hold an infinite number");
  return fmt::to_string(number);
}

// What stands between the brackets of a record or a container.
std::string Entries(const Shape& shape, const void* value) {
  std::string entries;
  const auto append = [&](const std::string& key, const Shape& entryShape, const void* entry) {
    if (!entries.empty()) entries += ',';
    if (!key.empty()) entries += (key.starts_with('"') ? key : Quoted(key)) + ':';
    entries += WriteJson(entryShape, entry);
  };
  for (const Shape::Field& field : shape.fields) {
    append(std::string(field.name), field.shape(), static_cast<const char*>(value) + field.offset);
  }
  if (shape.each) {
    shape.each(value, [&](const void* key, const void* element) {
      append(key ? WriteJson(shape.key(), key) : "", shape.element(), element);
    });
  }
  return entries;
}

// Follows JSON's grammar alone, and so goes past what the parser will not take: a number beyond a double, nesting
// deeper than it goes, an escape that names half a character, a text that is no UTF-8.
class Grammar {
 public:
  explicit Grammar(std::string_view text) : text_(text) {}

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
        if (!Span(entry.key, &Grammar::Text) || !Take(':') || !Span(entry.value, &Grammar::Value)) return std::nullopt;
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
  bool Span(std::string_view& span, bool (Grammar::*part)()) {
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

// A single value is set only once it has been read whole, but a container may fail half filled, and is then set back.
void ReadField(const Document& entry, const Shape& shape, void* value, std::string_view name,
               const SkippedField& skipped) {
  using enum Shape::Kind;
  const bool container =
      shape.kind == record || shape.kind == tuple || shape.kind == list || shape.kind == optional || shape.kind == map;
  const std::string before = container ? WriteJson(shape, value) : "";
  try {
    ReadDocument(entry, shape, value, {});
  } catch (const std::exception& error) {
    if (container) ReadDocument(ParseJson(before), shape, value, {});
    skipped(name, Skipped::unreadable, error.what());
  }
}

void ReadFields(const Document& document, const Shape& shape, void* value, const std::string& prefix,
                const SkippedField& skipped);

// A field of `record` from its entry, none when it is missing. A record within the record is read field by field as
// well, so that one field of it costs no more than itself.
void ReadEntry(const Document* entry, const Shape::Field& field, void* record, const std::string& name,
               const SkippedField& skipped) {
  const Shape& shape = field.shape();
  void* into = static_cast<char*>(record) + field.offset;
  if (!entry) {
    skipped(name, Skipped::missing, "it is missing");
  } else if (entry->kind == Document::Kind::null && shape.kind != Shape::Kind::optional) {
    skipped(name, Skipped::unreadable, "it is null");
  } else if (shape.kind == Shape::Kind::record && entry->kind == Document::Kind::map) {
    ReadFields(*entry, shape, into, name + '.', skipped);
  } else {
    ReadField(*entry, shape, into, name, skipped);
  }
}

void ReadFields(const Document& document, const Shape& shape, void* value, const std::string& prefix,
                const SkippedField& skipped) {
  for (const Shape::Field& field : shape.fields) {
    ReadEntry(document.Find(field.name), field, value, prefix + std::string(field.name), skipped);
  }
}

// The fields of an object that the parser will not take whole, each parsed apart from its entry at `depth`, so that a
// value that the parser will not take costs that field alone.
void ReadEntries(const std::vector<Grammar::Entry>& entries, int depth, const Shape& shape, void* value,
                 const std::string& prefix, const SkippedField& skipped) {
  std::vector<std::string> keys;  // empty where the parser will not take a key either
  for (const Grammar::Entry& entry : entries) {
    try {
      keys.push_back(ParseJson(entry.key).scalar);
    } catch (const RecordError&) {
      keys.emplace_back();
    }
  }
  for (const Shape::Field& field : shape.fields) {
    const std::string name = prefix + std::string(field.name);
    // Of keys that repeat, the parser takes the last.
    const auto key = std::ranges::find(keys.rbegin(), keys.rend(), field.name);
    if (key == keys.rend()) {
      ReadEntry(nullptr, field, value, name, skipped);
      continue;
    }
    const std::string_view text = entries[keys.rend() - key - 1].value;
    Document document;
    try {
      document = ParseJson(text, depth);
    } catch (const RecordError& error) {
      const auto within = field.shape().kind == Shape::Kind::record ? Grammar(text).Object() : std::nullopt;
      if (within) {
        ReadEntries(*within, depth + 1, field.shape(), static_cast<char*>(value) + field.offset, name + '.', skipped);
      } else {
        skipped(name, Skipped::unreadable, error.what());
      }
      continue;
    }
    ReadEntry(&document, field, value, name, skipped);
  }
}

}  // namespace

void ReadJson(std::string_view text, const Shape& shape, void* value, JsonMode mode) {
  ReadDocument(ParseJson(text), shape, value, {.everyField = mode == JsonMode::strict});
}

void ReadEachField(std::string_view text, const Shape& shape, void* value, const SkippedField& skipped) {
  Document document;
  try {
    document = ParseJson(text);
  } catch (const RecordError&) {
    if (const auto entries = Grammar(text).Object()) return ReadEntries(*entries, 1, shape, value, "", skipped);
  }
  if (document.kind != Document::Kind::map) return skipped("", Skipped::unreadable, "it is no JSON object");
  ReadFields(document, shape, value, "", skipped);
}

std::string WriteJson(const Shape& shape, const void* value) {
  switch (shape.kind) {
    using enum Shape::Kind;
    case boolean: return *static_cast<const bool*>(value) ? "true" : "false";
    case integer:
    case enumeration: {
      int number = 0;
      std::memcpy(&number, value, sizeof(number));
      return fmt::to_string(number);
    }
    case integer64: return fmt::to_string(*static_cast<const std::int64_t*>(value));
    case real: return RealText<float>(value);
    case real64: return RealText<double>(value);
    case text: return Quoted(*static_cast<const std::string*>(value));
    case color: return fmt::format(R"("#{:08x}")", RgbaOf(*static_cast<const Color*>(value)));
    case record:
    case map: return '{' + Entries(shape, value) + '}';
    case tuple:
    case list: return '[' + Entries(shape, value) + ']';
    case optional: {
      const std::string held = Entries(shape, value);
      return held.empty() ? "null" : held;
    }
    case reference: break;
  }
  throw RecordError("JSON cannot hold a reference");
}

}  // namespace wk
