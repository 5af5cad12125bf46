#include "engine/records/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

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

Document ParseJson(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  // The depth is checked while parsing, since copying a deeply nested value would overflow the stack.
  const auto checkDepth = [](int depth, auto, const auto&) {
    if (depth > kMaxDepth) throw RecordError("malformed JSON: nested too deeply");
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
    skipped(name, error.what());
  }
}

// A record within the record is read field by field as well, so that one field of it costs no more than itself.
void ReadFields(const Document& document, const Shape& shape, void* value, const std::string& prefix,
                const SkippedField& skipped) {
  for (const Shape::Field& field : shape.fields) {
    const std::string name = prefix + std::string(field.name);
    const Shape& fieldShape = field.shape();
    void* into = static_cast<char*>(value) + field.offset;
    const Document* entry = document.Find(field.name);
    if (!entry) {
      skipped(name, "it is missing");
    } else if (entry->kind == Document::Kind::null && fieldShape.kind != Shape::Kind::optional) {
      skipped(name, "it is null");
    } else if (fieldShape.kind == Shape::Kind::record && entry->kind == Document::Kind::map) {
      ReadFields(*entry, fieldShape, into, name + '.', skipped);
    } else {
      ReadField(*entry, fieldShape, into, name, skipped);
    }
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
  }
  if (document.kind != Document::Kind::map) return skipped("", "it is no JSON object");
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
