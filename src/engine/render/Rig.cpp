/*
 * Builds rigs from sprite files when they are first asked for and caches them by name, failures
 * included. Find and Exists share that cache through EntryNamed, which reads a file again only
 * after the assets' revision has changed.
 */
#include "engine/render/Rig.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFile.h"

namespace wk {
namespace {

struct RigEntry {
  int revision = -1;
  const Rig* rig = nullptr;
  bool reported = false;
};

std::optional<Rig> ReadRig(std::string_view name) {
  const std::string asset = SpriteFile::AssetName(name);
  if (!Assets::Get().Has(asset)) return std::nullopt;
  const SpriteFile file = SpriteFile::ReadMeasures(asset);
  if (file.clipSet.empty()) return std::nullopt;

  Rig rig{.name = std::string(name), .clipSet = file.clipSet, .bounds = file.whole.bounds};
  for (const SpriteFile::Part& part : file.parts) {
    const bool marker = part.picture.bounds.Empty();
    const Sprite sprite = marker ? Sprite() : Sprite(rig.name + SpriteFile::kPartSeparator + part.name);
    rig.parts.push_back({part.name, part.parent, part.pivot, sprite, part.alpha, part.blend});
  }
  return rig;
}

RigEntry& EntryNamed(std::string_view name) {
  static std::map<std::string, RigEntry, std::less<>> entries;
  // Rigs are added but not removed, and a deque leaves its elements in place when it grows at the
  // end, so pointers from Find stay valid.
  static std::deque<Rig> rigs;

  auto known = entries.find(name);
  if (known == entries.end()) known = entries.emplace(name, RigEntry{}).first;
  RigEntry& entry = known->second;
  if (entry.revision != Assets::Revision()) {
    const std::optional<Rig> rig = ReadRig(name);
    // An equal rig keeps its address, so a revision that didn't touch it adds no copy.
    const bool unchanged = rig && entry.rig && *rig == *entry.rig;
    // Replacing the whole entry also resets `reported`, so a rig that is still missing can be
    // logged once per revision.
    entry = {Assets::Revision(), unchanged ? entry.rig : rig ? &rigs.emplace_back(*rig) : nullptr};
  }
  return entry;
}

}  // namespace

const Rig* Rig::Find(std::string_view name) {
  RigEntry& entry = EntryNamed(name);
  if (!entry.rig && !std::exchange(entry.reported, true)) Log::Fault("There is no rig '{}'", name);
  return entry.rig;
}

bool Rig::Exists(std::string_view name) { return EntryNamed(name).rig != nullptr; }

int Rig::IndexOf(std::string_view partName) const {
  const auto part = std::ranges::find(parts, partName, &Part::name);
  return part == parts.end() ? -1 : static_cast<int>(part - parts.begin());
}

}  // namespace wk
