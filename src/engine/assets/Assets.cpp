/*
 * Reads asset files by relative name out of the mounted bundles or, where none has the name, out
 * of a folder on disk. Mounting a bundle raises a revision count that all instances share, which
 * is how Mixer notices that its index of names is stale.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/assets/Bundle.h"

namespace wk {
namespace fs = std::filesystem;
namespace {

// Follows Linux's link to the running program, so the working directory does not matter. One
// parent_path drops the program's name and the other its folder: /a/build/bin/game gives /a/build.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace

fs::path Assets::BuiltInFolder() { return BuildFolder() / "assets"; }
fs::path Assets::BundleFolder() { return BuildFolder() / "bundles"; }

Assets::Assets(fs::path folder) : folder_(std::move(folder)) { ++revision_; }

bool Assets::Has(std::string_view name) const { return BundleWith(name) || fs::is_regular_file(folder_ / name); }

std::string Assets::Read(std::string_view name) const {
  if (const Bundle* bundle = BundleWith(name)) return bundle->Read(name);
  if (!Has(name)) throw std::runtime_error(fmt::format("There is no asset '{}'", name));
  return ReadPart(name, 0, fs::file_size(folder_ / name));
}

std::string Assets::ReadPart(std::string_view name, std::size_t offset, std::size_t length) const {
  if (const Bundle* bundle = BundleWith(name)) return bundle->ReadPart(name, offset, length);
  std::ifstream file(folder_ / name, std::ios::binary);
  std::string bytes(length, '\0');
  // Reading past the end puts the stream in a failed state, so a file shorter than offset + length
  // throws instead of giving zero-padded bytes.
  if (!file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error(fmt::format("Cannot read the asset '{}'", name));
  }
  return bytes;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
  std::string prefix(folder);
  // Without the slash, "music" would also match "music2/a.ogg" in a bundle.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  // The set sorts the names and merges one that is both on disk and in a bundle.
  std::set<std::string> names;
  if (fs::is_directory(folder_ / prefix)) {
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / prefix)) {
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder_).string());
    }
  }
  for (const auto& [bundleName, bundle] : bundles_) {
    for (std::string& name : bundle->Names()) {
      if (name.starts_with(prefix)) names.insert(std::move(name));
    }
  }
  return {names.begin(), names.end()};
}

void Assets::Mount(const std::string& name, std::shared_ptr<const Bundle> bundle) {
  bundles_[name] = std::move(bundle);
  ++revision_;
}

bool Assets::Mounted(std::string_view name) const {
  return std::ranges::any_of(bundles_, [&](const auto& mounted) { return mounted.first.starts_with(name); });
}

void Assets::MountBakedBundles() {
  for (const auto& entry : fs::directory_iterator(BundleFolder())) {
    // A file with an extension is not taken for a bundle.
    if (entry.is_regular_file() && !entry.path().has_extension()) {
      Mount(entry.path().filename().string(), Bundle::FromFile(entry.path()));
    }
  }
}

const Bundle* Assets::BundleWith(std::string_view name) const {
  // The map is ordered by bundle name, so when two bundles hold the same file, the one whose name
  // sorts first wins.
  for (const auto& [bundleName, bundle] : bundles_) {
    if (bundle->Has(name)) return bundle.get();
  }
  return nullptr;
}

}  // namespace wk
