/*
 * Turns CSV text into a nested map of category, language and key, and looks texts up in it.
 * RowReader first splits a table into rows, then Parse checks the header and files each cell under
 * the current category and its column's language. Bad rows don't stop the reading: they are
 * gathered as problems, while a failed lookup by Text throws.
 */
#include "state/config/TextTables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/text/RichText.h"

namespace wk {
namespace {

constexpr std::string_view kNewlineMarker = "[Newline]";

struct Row {
  int line;
  std::vector<std::string> cells;
};

// Splits a table into rows of trimmed cells, leaving out empty lines.
class RowReader {
 public:
  explicit RowReader(std::string_view text) : rest_(text) {}

  // The line is noted before the cells are read, so a row whose quoted text runs over several
  // lines is reported at its first.
  std::vector<Row> ReadAll() {
    std::vector<Row> rows;
    while (!rest_.empty()) {
      Row row{line_};
      while (ReadCell(row.cells.emplace_back())) {
      }
      // An empty line gives one empty cell and is dropped, while a line of commas alone gives
      // several and is kept.
      if (row.cells.size() > 1 || !row.cells[0].empty()) rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // Whether another cell follows in this row.
  bool ReadCell(std::string& cell) {
    bool quoted = false;
    // Stays so when the text runs out, which ends the last row without a closing line break.
    char last = '\n';
    while (!rest_.empty()) {
      const char next = Take();
      // A quote opens only if another one follows somewhere in the text; a last unpaired one is
      // kept as a character instead of swallowing the remaining rows.
      if (next == '"' && (quoted || rest_.find('"') != std::string_view::npos)) {
        quoted = !quoted;
      } else if (!quoted && (next == ',' || next == '\n')) {
        last = next;
        break;
      } else if (next != '\r') {
        cell += next;
      }
    }
    // For a cell of blanks alone npos + 1 wraps to 0, so the whole cell is erased.
    cell.erase(cell.find_last_not_of(" \t") + 1);
    cell.erase(0, cell.find_first_not_of(" \t"));
    return last == ',';
  }

  // The marker is taken whole and comes out as one line break, but line_ counts only real ones, so
  // reported lines match the file.
  char Take() {
    const bool marker = rest_.starts_with(kNewlineMarker);
    const char next = marker ? '\n' : rest_.front();
    if (rest_.front() == '\n') ++line_;
    rest_.remove_prefix(marker ? kNewlineMarker.size() : 1);
    return next;
  }

  std::string_view rest_;
  int line_ = 1;
};

// A font shows neither, so the player would read gaps in the word.
const char* Unreadable(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (cell.find('\0') != std::string::npos) return "the row holds a NUL byte";
    // Decoding and encoding again gives back the same bytes only for well-formed text.
    if (EncodeUtf8(DecodeUtf8(cell)) != cell) return "the row holds bytes that are not UTF-8";
  }
  return nullptr;
}

}  // namespace

TextTables TextTables::Parse(const std::vector<ContentFile>& tables, std::span<const std::string_view> languages) {
  TextTables texts;
  // Declared outside the loop over tables, so a table without a category row of its own goes on
  // with the last one.
  std::string category;
  for (const ContentFile& table : tables) {
    std::vector<Row> rows = RowReader(table.text).ReadAll();
    if (rows.empty()) continue;
    std::vector<std::string>& header = rows.front().cells;
    // A header with a trailing comma, such as "Key,ru,en,", ends in an empty cell; without it the
    // languages left are ru and en.
    if (const auto blank = std::ranges::find(header, ""); blank != header.end()) header.erase(blank);
    // Each of its rows would be wrong by the same cell, so the header is blamed once instead.
    if (!languages.empty() && !std::ranges::equal(header | std::views::drop(1), languages)) {
      texts.problems_.push_back(fmt::format("{}:{}: the header reads {}, where the game's tables have Key,{}",
                                            table.name, rows.front().line, fmt::join(header, ","),
                                            fmt::join(languages, ",")));
      continue;
    }

    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
      const auto complain = [&](const std::string& why) {
        texts.problems_.push_back(fmt::format("{}:{}: {}", table.name, row->line, why));
      };
      const std::vector<std::string>& cells = row->cells;
      if (const char* why = Unreadable(cells)) {
        complain(why);
        continue;
      }
      // A row such as "-,Spells" stores no text but sets the category for the rows after it.
      if (cells[0] == "-" && cells.size() > 1) {
        category = cells[1];
        continue;
      }
      // Past this check each header column has a cell, so the indexing below stays in range.
      if (cells.size() < header.size()) {
        complain(fmt::format("the row has {} cells of {}", cells.size(), header.size()));
        continue;
      }
      if (cells.size() > header.size() && !cells[header.size()].empty()) {
        // Only a complaint: the row's leading cells are still stored.
        complain("the row has more cells than the header; a text with a comma stands in quotes");
      }
      for (std::size_t column = 1; column < header.size(); ++column) {
        // An empty text is reported yet stored, so Has() finds it.
        if (cells[column].empty()) complain(fmt::format("{} has no {} text", cells[0], header[column]));
        // try_emplace leaves an existing entry alone, so the first text of a repeated key stays,
        // even when the repeat comes from a later table.
        if (!texts.categories_[category][header[column]].try_emplace(cells[0], cells[column]).second) {
          complain(
              fmt::format("repeated key {};{};{}, rejected: {}", category, header[column], cells[0], cells[column]));
        }
      }
    }
  }
  return texts;
}

const std::string* TextTables::Find(std::string_view category, std::string_view language, std::string_view key,
                                    const char*& missing) const {
  // Set before each step of the search, so on a null result it names the level that failed.
  missing = "Category";
  const auto languages = categories_.find(category);
  if (languages == categories_.end()) return nullptr;
  missing = "Language";
  const auto entries = languages->second.find(language);
  if (entries == languages->second.end()) return nullptr;
  missing = "Translation";
  const auto entry = entries->second.find(key);
  return entry == entries->second.end() ? nullptr : &entry->second;
}

bool TextTables::Has(std::string_view category, std::string_view language, std::string_view key) const {
  const char* missing = nullptr;
  return Find(category, language, key, missing) != nullptr;
}

const std::string& TextTables::Text(std::string_view category, std::string_view language, std::string_view key) const {
  const char* missing = nullptr;
  if (const std::string* text = Find(category, language, key, missing)) return *text;
  throw std::out_of_range(fmt::format("{} not found: {};{};{}", missing, category, language, key));
}

}  // namespace wk
