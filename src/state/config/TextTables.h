#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/config/ContentFiles.h"

namespace wk {

// The game's texts by category, language and key, as read from CSV tables.
class TextTables {
 public:
  // The columns of the game's own tables, in their order.
  static constexpr std::array<std::string_view, 2> kLanguages{"ru", "en"};

  // Reads the tables in order; a category runs on from one into the next. With `languages` given, a table whose
  // header names others is refused whole.
  static TextTables Parse(const std::vector<ContentFile>& tables, std::span<const std::string_view> languages = {});
  static TextTables Load(const ContentFiles& content) { return Parse(content.In("Localization", ".csv"), kLanguages); }

  bool Empty() const { return categories_.empty(); }
  bool Has(std::string_view category, std::string_view language, std::string_view key) const;
  // Throws std::out_of_range, saying which of the three was not found.
  const std::string& Text(std::string_view category, std::string_view language, std::string_view key) const;

  // What is wrong with single rows, each as "file:line: why".
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  template <class T>
  using Dictionary = std::map<std::string, T, std::less<>>;

  const std::string* Find(std::string_view category, std::string_view language, std::string_view key,
                          const char*& missing) const;

  Dictionary<Dictionary<Dictionary<std::string>>> categories_;
  std::vector<std::string> problems_;
};

}  // namespace wk
