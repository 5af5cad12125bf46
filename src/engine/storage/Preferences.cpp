/*
 * Holds integers and texts in a map and keeps them in a JSON file together with a digest of its
 * other entries. The constructor reads and checks the file; when that fails, it sets the bytes
 * aside and saves an empty store. Changes only mark the store as changed, and Save writes all of
 * it at once. An empty path means memory only, which is also the state after Close.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

namespace wk {
namespace {

// Damage inside a value leaves the JSON readable, and one of the values is the account's identity. Whoever edits the
// file by hand deletes this key.
constexpr const char* kDigestKey = "#digest";

// The digest is taken over this exact text, so Save and Parse must both use it. Keys come out
// sorted, which makes the text independent of the order of insertion. Invalid UTF-8 is replaced,
// where dump would otherwise throw.
std::string TextOf(const nlohmann::json& stored) {
  return stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

constexpr std::string_view kDamagedCopy = "damaged";

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = ReadFileIfPresent(file_);
  // An empty copy, unlike an unset one, stops DamagedCopy from looking for a file that an earlier
  // start kept aside.
  if (!text) damagedCopy_.emplace();
  if (!text || Parse(*text)) {
    heldValues_ = !values_.empty();
    return;
  }

  damagedCopy_ = *text;
  // This comes before Save overwrites the file: if the copy cannot be written, the exception
  // leaves the damaged file in place.
  const std::filesystem::path aside = KeepAside(file_, *text, kDamagedCopy);
  recovery_ = fmt::format("{} is damaged. It was kept as {}, and the preferences start afresh.", file_.string(),
                          aside.string());
  // Parse may have stored some values before it met a bad one. This drops them and marks the store
  // as changed, without which Save would write nothing.
  DeleteAll();
  Save();
}

Preferences::~Preferences() {
  // An exception that left a destructor would end the program.
  try {
    Save();
  } catch (const StorageError& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
}

std::filesystem::path Preferences::KeepFileAside(std::string_view why) const {
  const std::optional<std::string> text = file_.empty() ? std::nullopt : ReadFileIfPresent(file_);
  return text ? KeepAside(file_, *text, why) : std::filesystem::path();
}

std::filesystem::path Preferences::KeepFileAsideAsDamaged() {
  const std::optional<std::string> text = file_.empty() ? std::nullopt : ReadFileIfPresent(file_);
  if (!text) return {};
  damagedCopy_ = *text;
  return KeepAside(file_, *text, kDamagedCopy);
}

const std::string& Preferences::DamagedCopy() const {
  if (!damagedCopy_) {
    std::optional<std::string> aside;
    if (!file_.empty()) aside = ReadFileIfPresent(fmt::format("{}.{}", file_.string(), kDamagedCopy));
    damagedCopy_ = aside.value_or("");
  }
  return *damagedCopy_;
}

bool Preferences::Parse(const std::string& text) {
  // With exceptions turned off, unreadable text gives a discarded value, which is no object and so
  // is refused below.
  auto stored = nlohmann::json::parse(text, nullptr, false);
  if (!stored.is_object()) return false;
  if (stored.contains(kDigestKey)) {
    // Taken out before hashing, because Save computes the digest before it adds this key. A file
    // without the key is read unchecked.
    const nlohmann::json digest = stored[kDigestKey];
    stored.erase(kDigestKey);
    if (digest != Digest(TextOf(stored))) return false;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values_[key] = value.get<int>();
    } else {
      // One fraction, boolean, null or nested value makes the whole file count as damaged.
      return false;
    }
  }
  return true;
}

int Preferences::Int(const std::string& key, int fallback) const {
  const int* value = Has(key) ? std::get_if<int>(&values_.at(key)) : nullptr;
  return value ? *value : fallback;
}

std::string Preferences::Text(const std::string& key, const std::string& fallback) const {
  const std::string* value = Has(key) ? std::get_if<std::string>(&values_.at(key)) : nullptr;
  return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  if (Has(key) && values_.at(key) == value) return;
  values_[key] = std::move(value);
  changed_ = true;
}

void Preferences::Delete(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
  values_.clear();
  heldValues_ = false;
  changed_ = true;
}

void Preferences::Save() {
  if (!changed_ || file_.empty()) return;
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  const std::string digest = Digest(TextOf(stored));
  stored[kDigestKey] = digest;
  WriteFileAtomically(file_, TextOf(stored));
  // Reached only when the write succeeded; after an exception the store still counts as changed,
  // and a later Save tries again.
  changed_ = false;
}

}  // namespace wk
