#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wk {

struct Shape;

// Parsed JSON or YAML, before it is read into a record.
struct Document {
  // A word is a bare scalar (a number, true, a name); a text stood in quotes.
  enum class Kind { null, word, text, list, map };

  Kind kind = Kind::null;
  int line = 0;
  std::string key;  // within a map
  std::string scalar;
  std::vector<Document> children;

  // A map's entry, or null.
  const Document* Find(std::string_view name) const;
};

// Lets a loader of many files link their records and remember where each value was written.
class ReadObserver {
 public:
  virtual ~ReadObserver() = default;
  // `pointer` is the `const T*` that names `id`; shape.type is T.
  virtual void OnReference(const Shape& shape, void* pointer, const std::string& id, int line) = 0;
  // Called for every value after its parts.
  virtual void OnValue(const Shape& shape, const void* value, int line) = 0;
};

struct ReadRules {
  // Written by a person: enumerations go by name, texts need no quotes, and an unknown key is a mistake.
  bool authored = false;
  bool everyField = false;
  std::string_view file;
  ReadObserver* observer = nullptr;
};

// Throws RecordError.
void ReadDocument(const Document& document, const Shape& shape, void* value, const ReadRules& rules);

}  // namespace wk
