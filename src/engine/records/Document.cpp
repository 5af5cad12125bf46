/*
 * Fills a C++ value from a parsed document tree, guided by the Shape of its type. Read dispatches
 * on the shape's kind; records, tuples and containers call it again for their parts, each written
 * at its offset or into the place that the shape's add returns. The ReadRules decide what is
 * accepted, and key_ is handed down so that an error in a nameless part can still name the key
 * around it. A failure throws RecordError and leaves in place what was written before it.
 */
#include "engine/records/Document.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/HexColor.h"
#include "engine/records/Shape.h"

namespace wk {
namespace {

constexpr std::string_view kMergeKey = "<<";

// from_chars stops at the first character that doesn't fit, so 1.7 read as an int would pass as 1
// without the comparison of the ends. A number out of range comes back as an error.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// YAML would take 010 for eight, and its author for ten.
bool HasLeadingZero(std::string_view number) {
  // Without its sign, -010 is caught like 010, while 0 and 0.5 pass because no digit follows their
  // zero.
  if (number.starts_with('-')) number.remove_prefix(1);
  return number.size() > 1 && number[0] == '0' && std::isdigit(static_cast<unsigned char>(number[1]));
}

template <class Items>
std::string NamesOf(const Items& items) {
  std::string names;
  for (const auto& item : items) names.append(names.empty() ? "" : ", ").append(item.name);
  return names;
}

class Reader {
 public:
  explicit Reader(const ReadRules& rules) : rules_(rules) {}

  void Read(const Document& node, const Shape& shape, void* value) {
    if (node.kind == Document::Kind::null) return ReadNull(node, shape, value);
    // List items carry no key and so keep that of the list; restoring the outer key afterwards
    // stops a finished child from lending its name to errors in its parent.
    const std::string_view outerKey = key_;
    if (!node.key.empty()) key_ = node.key;
    ReadValue(node, shape, value);
    if (rules_.observer) rules_.observer->OnValue(shape, value, node.line);
    key_ = outerKey;
  }

 private:
  void ReadValue(const Document& node, const Shape& shape, void* value) {
    switch (shape.kind) {
      using enum Shape::Kind;
      case boolean: *static_cast<bool*>(value) = Boolean(node); break;
      case integer: *static_cast<int*>(value) = Number<int>(node); break;
      case integer64: *static_cast<std::int64_t*>(value) = Number<std::int64_t>(node); break;
      case real: *static_cast<float*>(value) = Number<float>(node); break;
      case real64: *static_cast<double*>(value) = Number<double>(node); break;
      case text: *static_cast<std::string*>(value) = Text(node); break;
      case color: *static_cast<Color*>(value) = Colour(node); break;
      case enumeration: ReadEnumeration(node, shape, value); break;
      case record: ReadRecord(node, shape, value); break;
      case tuple: ReadTuple(node, shape, value); break;
      case list: ReadList(node, shape, value); break;
      // The same node is read again as the element, so an observer hears of the element first and
      // then of the optional around it.
      case optional: Read(node, shape.element(), shape.add(value, {})); break;
      case map: ReadMap(node, shape, value); break;
      case reference:
        if (!rules_.observer) Fail(node, "a reference cannot be resolved here");
        rules_.observer->OnReference(shape, value, Text(node), node.line);
        break;
    }
  }

  // A null empties an optional. Anything else keeps the value it had, unless the rules refuse the
  // null.
  void ReadNull(const Document& node, const Shape& shape, void* value) {
    if (shape.kind == Shape::Kind::optional) return shape.reset(value, 0);
    // A null with no key around it, such as a whole document that is empty, leaves an authored
    // record at its defaults; a null under a key is an error there.
    const bool emptyFile = rules_.authored && key_.empty() && node.key.empty();
    if (rules_.everyField || (rules_.authored && !emptyFile)) Fail(node, "expected a value");
  }

  bool Boolean(const Document& node) {
    if (node.kind != Document::Kind::word || (node.scalar != "true" && node.scalar != "false")) {
      Expected(node, "true or false");
    }
    return node.scalar == "true";
  }

  template <class T>
  T Number(const Document& node) {
    T number{};
    // from_chars accepts inf and nan for floating-point types, hence the test for a finite number.
    if (node.kind != Document::Kind::word || HasLeadingZero(node.scalar) || !ParseWhole(node.scalar, number) ||
        !std::isfinite(number)) {
      Expected(node,
               std::is_integral_v<T> ? fmt::format("a whole number of at most {} bits", sizeof(T) * 8) : "a number");
    }
    return number;
  }

  const std::string& Text(const Document& node) {
    if (node.kind != Document::Kind::text && !(rules_.authored && node.kind == Document::Kind::word)) {
      Expected(node, "a text");
    }
    return node.scalar;
  }

  Color Colour(const Document& node) {
    const std::string_view text = Text(node);
    const std::optional<Color> colour = text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
    if (!colour) Expected(node, R"(a colour, "#rrggbb" or "#rrggbbaa")");
    return *colour;
  }

  void ReadEnumeration(const Document& node, const Shape& shape, void* value) {
    const auto& all = shape.enumerators;
    // Authored files give the name, other documents the integer that WriteJson writes. An integer
    // that belongs to no enumerator is refused too.
    const auto found = rules_.authored ? std::ranges::find(all, Text(node), &Shape::Enumerator::name)
                                       : std::ranges::find(all, Number<int>(node), &Shape::Enumerator::value);
    if (found == all.end()) Expected(node, "one of " + NamesOf(all));
    // The enumeration's own type is unknown here, so its bytes are copied; this relies on its
    // having the size of an int.
    std::memcpy(value, &found->value, sizeof(int));
  }

  void ReadRecord(const Document& node, const Shape& shape, void* value) {
    if (node.kind != Document::Kind::map) Expected(node, "a record");
    // The base goes in first so that the record's own keys overwrite it: a base of a: 1, b: 2
    // under a record with a: 5 gives a 5 and b 2. A base may have a base of its own.
    if (const Document* base = rules_.authored ? node.Find(kMergeKey) : nullptr) ReadRecord(*base, shape, value);
    for (const Document& child : node.children) {
      const auto field = std::ranges::find(shape.fields, child.key, &Shape::Field::name);
      if (field != shape.fields.end()) {
        Read(child, field->shape(), static_cast<char*>(value) + field->offset);
      } else if (rules_.authored && child.key != kMergeKey) {
        Fail(child, "unknown key; the keys here are " + NamesOf(shape.fields));
      }
    }
    if (!rules_.everyField) return;
    // An optional may be absent even when every field is asked for, and then keeps what it held.
    for (const Shape::Field& field : shape.fields) {
      if (field.shape().kind != Shape::Kind::optional && !node.Find(field.name)) {
        Fail(node, fmt::format("{} is missing", field.name));
      }
    }
  }

  void ReadTuple(const Document& node, const Shape& shape, void* value) {
    // In an authored file one value can stand for all fields of a uniform tuple: 2 for a tuple of
    // three is read as 2, 2, 2.
    const bool oneForAll = rules_.authored && shape.uniform && node.kind != Document::Kind::list;
    if (!oneForAll && (node.kind != Document::Kind::list || node.children.size() != shape.fields.size())) {
      Fail(node, fmt::format("expected a list of exactly {}", shape.fields.size()));
    }
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
      Read(oneForAll ? node : node.children[i], shape.fields[i].shape(),
           static_cast<char*>(value) + shape.fields[i].offset);
    }
  }

  void ReadList(const Document& node, const Shape& shape, void* value) {
    if (node.kind != Document::Kind::list) Expected(node, "a list");
    shape.reset(value, node.children.size());
    // Each element is read whole before the next add, which may move the earlier ones.
    for (const Document& child : node.children) Read(child, shape.element(), shape.add(value, {}));
  }

  void ReadMap(const Document& node, const Shape& shape, void* value) {
    if (node.kind != Document::Kind::map) Expected(node, "a dictionary");
    shape.reset(value, node.children.size());
    // A key is read into a temporary, which no observer may remember.
    const ReadRules keyRules{.authored = rules_.authored, .file = rules_.file};
    // Keys arrive as plain strings, so the kind is chosen to suit the reader of the key's type:
    // "7" must be a word for Number to take it, while a text key must be a text when the rules
    // aren't authored.
    const auto keyKind = shape.key().kind == Shape::Kind::text ? Document::Kind::text : Document::Kind::word;
    for (const Document& child : node.children) {
      const Document key{.kind = keyKind, .line = child.line, .key = node.key, .scalar = child.key};
      Read(child, shape.element(),
           shape.add(value, [&](void* into) { Reader(keyRules).Read(key, shape.key(), into); }));
    }
  }

  [[noreturn]] void Expected(const Document& node, std::string_view what) const {
    Fail(node, node.scalar.empty() ? fmt::format("expected {}", what)
                                   : fmt::format("expected {}, not '{:.60}'", what, node.scalar));
  }

  // An authored message reads like "units.yaml:12: cost: expected a number, not 'ten'". The node's
  // own key goes before key_, since an unknown key is reported before it has been entered.
  [[noreturn]] void Fail(const Document& node, std::string_view what) const {
    std::string message = rules_.authored ? fmt::format("{}:{}: ", rules_.file, node.line) : "";
    if (const std::string_view key = node.key.empty() ? key_ : node.key; !key.empty()) {
      message += fmt::format("{:.60}: ", key);
    }
    throw RecordError(message.append(what));
  }

  // Held by reference, so the rules must outlive the Reader.
  const ReadRules& rules_;
  std::string_view key_;  // the innermost key being read, for messages
};

}  // namespace

// Of repeated keys the first is found. The pointer leads into children and lasts only until they
// change.
const Document* Document::Find(std::string_view name) const {
  const auto found = std::ranges::find(children, name, &Document::key);
  return found == children.end() ? nullptr : &*found;
}

// The value is written through casts, so it must be a live object of exactly the type that the
// shape describes.
void ReadDocument(const Document& document, const Shape& shape, void* value, const ReadRules& rules) {
  Reader(rules).Read(document, shape, value);
}

}  // namespace wk
