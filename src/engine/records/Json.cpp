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
#include "engine/records/JsonGrammar.h"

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
void ReadEntries(const std::vector<JsonGrammar::Entry>& entries, int depth, const Shape& shape, void* value,
                 const std::string& prefix, const SkippedField& skipped) {
  std::vector<std::string> keys;  // empty where the parser will not take a key either
  for (const JsonGrammar::Entry& entry : entries) {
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
      const auto within = field.shape().kind == Shape::Kind::record ? JsonGrammar(text).Object() : std::nullopt;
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
    if (const auto entries = JsonGrammar(text).Object()) return ReadEntries(*entries, 1, shape, value, "", skipped);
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
