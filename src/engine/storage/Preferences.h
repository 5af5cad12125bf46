#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

// Small values that stay on the device between runs. Changes are kept in memory until Save.
class Preferences : public Service<Preferences> {
 public:
  // A store that lives in memory only.
  Preferences() = default;
  // A damaged file is set aside and the store starts empty; Recovery then says so.
  explicit Preferences(std::filesystem::path file);
  // Saves, if it can.
  ~Preferences();

  bool Has(const std::string& key) const { return values_.contains(key); }
  // Whether the file held any value when it was read, and DeleteAll has not wiped them since. A missing or damaged file
  // held none, and neither did one that a wipe left.
  bool HeldValuesWhenRead() const { return heldValues_; }
  // In the order of their names.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
  }
  // A key that is missing, or holds the other kind of value, gives the fallback.
  int Int(const std::string& key, int fallback = 0) const;
  std::string Text(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Delete(const std::string& key);
  void DeleteAll();

  // Makes every change durable; costs nothing when there is none. Throws StorageError, leaving the old file whole.
  void Save();

  // Saves for the last time in this run: later changes stay in memory.
  void Close() {
    Save();
    file_.clear();
  }

  // What was done about a damaged file, or empty.
  const std::string& Recovery() const { return recovery_; }
  // The bytes that the file held when it was last found damaged, or empty. That is this start's damage or else the copy
  // that an earlier start kept aside, since a start that stopped before its work was done may have left that copy the
  // only trace of a value. A missing file is a new beginning, and has none. No value is read from them, since any may
  // be the damage: only the reader of a value can tell where in them it still stands whole.
  const std::string& DamagedCopy() const;

  // Keeps the file as it now is on the disk beside it (see KeepAside), before a change that should not be the only
  // trace of what was there. Returns where, or nothing when there is no such file.
  std::filesystem::path KeepFileAside(std::string_view why) const;
  // Keeps the file aside as a damaged one, for a value in it that its reader cannot read though the file itself reads,
  // and hands it back as the DamagedCopy from now on. Returns where, or nothing when there is no such file.
  std::filesystem::path KeepFileAsideAsDamaged();

 private:
  using Value = std::variant<int, std::string>;

  void Set(const std::string& key, Value value);
  bool Parse(const std::string& text);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool heldValues_ = false;
  std::string recovery_;
  // Read from the copy kept aside only when asked for.
  mutable std::optional<std::string> damagedCopy_;
};

}  // namespace wk
