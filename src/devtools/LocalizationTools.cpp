/*
 * Collects the Russian labels under a parent object, writes them as a table and ties the labels to
 * its rows; a separate reader tries a finished table out. FindTexts must run first, because saving
 * and adding components both use the lists that it fills. A text's position in textList serves as
 * its key in both, so the list must not change between them.
 */
#include "devtools/LocalizationTools.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "frame/LocalizedText.h"
#include "state/config/TextTables.h"

namespace wk {

void GenerateLocalization::ClearList() {
  textComponentList.clear();
  textList.clear();
}

void GenerateLocalization::FindTexts() {
  ClearList();
  // Both sides are decoded to whole characters. In UTF-8 a Cyrillic letter takes two bytes, and a
  // search by bytes could match half of some other character.
  const std::u32string russian = DecodeUtf8(letters);
  for (const Handle<Text>& label : parent->AllInChildren<Text>()) {
    if (DecodeUtf8(label->text).find_first_of(russian) == std::u32string::npos) continue;
    textComponentList.push_back(label);
    std::string line = RemoveLineEndings(label->text);
    // Equal texts share one row, while each label stays in textComponentList. Two labels with the
    // same text thus get the same key.
    if (std::ranges::count(textList, line) == 0) textList.push_back(std::move(line));
  }
}

std::string GenerateLocalization::RemoveLineEndings(std::string value) {
  return FillPlaceholders(value, {{"\n", ""}, {"\r", ""}, {"\u2028", ""}, {"\u2029", ""}});
}

void GenerateLocalization::SaveToFile(const std::filesystem::path& folder) {
  csvText = textList.empty() ? "" : "Key,ru,en";
  // Each row brings its own leading line break, so the file ends without one. The first text gets
  // the key 0.
  for (std::size_t key = 0; key < textList.size(); ++key) csvText += fmt::format("\n{},\"{}\"", key, textList[key]);
  std::filesystem::create_directories(folder);
  WriteFileAtomically(folder / (fileName + ".csv"), csvText);
}

void GenerateLocalization::AddLocalizeTextComponents() {
  for (const Handle<Text>& label : textComponentList) {
    const auto row = std::ranges::find(textList, label->text);
    // The distance from the start is the key that SaveToFile writes: the fourth text has the key
    // \"3\".
    if (row != textList.end()) AddLocalizeScript(*label, fileName, std::to_string(row - textList.begin()));
  }
}

void GenerateLocalization::AddLocalizeScript(Text& text, const std::string& fileName, const std::string& key) {
  // Inactive meanwhile, or the component would look its text up as it is added.
  Object& object = text.Owner();
  const bool active = object.ActiveSelf();
  object.SetActive(false);
  LocalizedText* script = object.Get<LocalizedText>();
  // An existing component is reused and given the new category and key below, so repeating the
  // action adds no second one.
  if (!script) script = &object.Add<LocalizedText>(fileName, key);
  script->Category = fileName;
  script->Key = key;
  script->SetEnabled(LocalizationManager::dictionary.Has(fileName, LocalizationManager::Language(), key));
  // Restores the object's own flag, so a label that was hidden before stays hidden.
  object.SetActive(active);
}

void GenerateLocalization::RemoveLocalizeTextComponents() {
  for (const Handle<LocalizedText>& script : parent->AllInChildren<LocalizedText>()) script->Remove();
}

TextTables LocalizationTest::dictionary;

void LocalizationTest::Read(const std::filesystem::path& localizationFile) {
  // Cleared first, so that a failed read leaves an empty table and not the one from an earlier
  // try.
  dictionary = {};
  const auto text = ReadFileIfPresent(localizationFile);
  if (!text) throw std::runtime_error(fmt::format("there is no file {}", localizationFile.string()));
  TextTables table = TextTables::Parse({{localizationFile.string(), *text}});
  if (!table.Problems().empty()) throw std::runtime_error(table.Problems().front());
  // Reached only when the parser reported no problems, so a faulty table never gets into the
  // shared dictionary.
  dictionary = std::move(table);
  Log::Info("finish");
}

}  // namespace wk
