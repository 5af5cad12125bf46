#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Text;
class TextTables;

// Turns the Russian texts that were typed into a window into the rows of a new table, keyed by number.
class GenerateLocalization : public Component {
 public:
  // The table's name, without its extension, and its category.
  std::string fileName;
  Handle<Object> parent;
  // A text with any of these is Russian.
  std::string letters = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

  std::vector<Handle<Text>> textComponentList;
  // A text's position is its key.
  std::vector<std::string> textList;
  std::string csvText;

  void FindTexts();
  void ClearList();
  // The rows still lack their category's row and their English cells.
  void SaveToFile(const std::filesystem::path& folder);
  void AddLocalizeTextComponents();
  void RemoveLocalizeTextComponents();

  static std::string RemoveLineEndings(std::string value);
  // The component stays disabled while the game's tables lack its text.
  static void AddLocalizeScript(Text& text, const std::string& fileName, const std::string& key);
};

// Tries one table out with the game's own reader.
struct LocalizationTest {
  static TextTables dictionary;

  // Throws std::runtime_error at the first faulty row, where the game would go on.
  static void Read(const std::filesystem::path& localizationFile);
};

}  // namespace wk
