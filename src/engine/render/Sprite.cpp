/*
 * Resolves sprite names to shared entries and reads their measures when first asked. A Sprite
 * holds only a pointer to its entry; Exists compares the entry's revision with that of Assets and
 * calls Refresh when they differ. The measures go through Resolve, which turns a missing picture
 * into null and an empty result.
 */
#include "engine/render/Sprite.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteEntry.h"

namespace wk {
namespace {

SpriteEntry& EntryNamed(std::string_view name) {
  // Records that name sprites are read on the backend's threads too.
  static std::mutex mutex;
  // The keys are views of the entries' own names.
  static auto& entries = *new std::unordered_map<std::string_view, std::unique_ptr<SpriteEntry>>;
  // Guards the table alone; Refresh changes an entry's fields without this lock.
  const std::lock_guard lock(mutex);
  const auto known = entries.find(name);
  if (known != entries.end()) return *known->second;
  auto entry = std::make_unique<SpriteEntry>(SpriteEntry{.name = std::string(name)});
  // The entry is on the heap, so neither moving its pointer nor growing the table moves the name
  // that this views.
  const std::string_view key = entry->name;
  return *entries.emplace(key, std::move(entry)).first->second;
}

// "hero#arm" opens the file of "hero" and looks for its part "arm"; a name without the separator
// gives the whole picture.
std::optional<Picture> ReadPicture(std::string_view name) {
  const std::string asset = SpriteFile::AssetName(name);
  if (!Assets::Get().Has(asset)) return std::nullopt;
  const SpriteFile file = SpriteFile::ReadMeasures(asset);
  const auto separator = name.find(SpriteFile::kPartSeparator);
  if (separator == name.npos) return file.whole;
  for (const SpriteFile::Part& part : file.parts) {
    if (part.name == name.substr(separator + 1)) return part.picture;
  }
  return std::nullopt;
}

[[gnu::cold]] bool Refresh(SpriteEntry& entry) {
  const std::optional<Picture> picture = ReadPicture(entry.name);
  // Set after the read, so if that throws, the next question tries again.
  entry.revision = Assets::Revision();
  entry.found = picture.has_value();
  entry.reported = false;
  // Images survive a new revision that leaves the measures equal, and also a spell in which the
  // picture is missing.
  if (picture && *picture != entry.picture) {
    entry.picture = *picture;
    entry.images = {};
  }
  return entry.found;
}

}  // namespace

Sprite::Sprite(std::string_view name) : entry_(name.empty() ? nullptr : &EntryNamed(name)) {}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return entry_ ? entry_->name : kNone;
}

bool Sprite::Exists() const {
  return entry_ && (entry_->revision == Assets::Revision() ? entry_->found : Refresh(*entry_));
}

Rect Sprite::Bounds() const {
  const SpriteEntry* entry = Resolve();
  return entry ? entry->picture.bounds : Rect{};
}

SliceBorders Sprite::Borders() const {
  const SpriteEntry* entry = Resolve();
  return entry ? entry->picture.borders : SliceBorders{};
}

SpriteEntry* Sprite::Resolve() const {
  if (Exists()) return entry_;
  // The flag limits the log to one fault until the next Refresh clears it. An empty sprite is no
  // fault.
  if (entry_ && !std::exchange(entry_->reported, true)) Log::Fault("There is no sprite '{}'", entry_->name);
  return nullptr;
}

}  // namespace wk
