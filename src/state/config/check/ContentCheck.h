#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "state/config/SourceMap.h"
#include "state/config/TextTables.h"

namespace wk {

struct Resource;
struct Settings;

// Loads everything in `content` and gives one line for each fault: "file:line: what is wrong".
std::vector<std::string> CheckContent(const ContentFiles& content);

// What the rules of each subject work with. Values are passed as references into the settings, which is how their
// place in the files is found.
class ContentCheck {
 public:
  const ContentFiles& content;
  const Settings& settings;
  const TextTables& texts;
  const SourceMap& sources;
  std::vector<std::string> faults;

  // Blames `value` unless the rule holds, and gives whether it does.
  template <class T>
  bool That(bool holds, const T& value, std::string_view rule) {
    if (!holds) faults.push_back(fmt::format("{}: {}", sources.PlaceOf(&value, sizeof(T)), rule));
    return holds;
  }

  template <class Number>
  bool Within(const Number& value, double least, double greatest, std::string_view name) {
    return That(value >= least && value <= greatest, value,
                fmt::format("{} must be from {} to {}", name, least, greatest));
  }

  template <class Number>
  bool Positive(const Number& value, std::string_view name) {
    return That(value > 0, value, fmt::format("{} must be above 0", name));
  }

  // A reference or a name that may not be left out, or a list that may not be empty.
  template <class T>
  bool Given(const T& value, std::string_view name) {
    return That(IsGiven(value), value, fmt::format("{} is missing", name));
  }

  template <class Records, class Field>
  void Unique(const Records& records, Field field, std::string_view name) {
    std::set<std::string> seen;
    for (const auto* record : records) {
      const std::string value = fmt::to_string(record->*field);
      That(seen.insert(value).second, record->*field, fmt::format("{} {} is used twice", name, value));
    }
  }

  // Records that the game finds by position are numbered from `first`, without a gap.
  template <class Records, class Field>
  void Consecutive(const Records& records, Field field, int first, std::string_view name) {
    for (const auto* record : records) {
      const int expected = first++;
      if (!That(record->*field == expected, record->*field, fmt::format("{} {} comes next", name, expected))) return;
    }
  }

  // The key, with the suffix after it, has a text in every language.
  void Text(std::string_view category, const std::string& key, const std::string& suffix = "");
  void TextIfGiven(std::string_view category, const std::string& key);
  // No amount is negative, and every volume exists.
  void Bundle(const Resource& bundle);

 private:
  static bool IsGiven(const void* pointer) { return pointer != nullptr; }
  template <std::ranges::range Range>
  static bool IsGiven(const Range& range) {
    return !range.empty();
  }
};

// The rules, one file a subject. A new subject is also listed in CheckContent.
void CheckAssetNames(ContentCheck& check);
void CheckLooks(ContentCheck& check);
void CheckEnemies(ContentCheck& check);
void CheckTowers(ContentCheck& check);
void CheckSpells(ContentCheck& check);
void CheckModifiers(ContentCheck& check);
void CheckMissions(ContentCheck& check);
void CheckUnlocks(ContentCheck& check);
void CheckMaps(ContentCheck& check);
void CheckCastle(ContentCheck& check);
void CheckProgress(ContentCheck& check);
void CheckShop(ContentCheck& check);
void CheckTutorial(ContentCheck& check);

}  // namespace wk
