/*
 * Reads content files below one root folder and names each by its path relative to that root, so a
 * name that In returns works with Read too.
 */
#include "state/config/ContentFiles.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"

namespace wk {

// Configuration and texts are needed before any bundle is downloaded, so they always lie in the built-in folder.
ContentFiles ContentFiles::Baked() { return ContentFiles(Assets::BuiltInFolder()); }

std::vector<ContentFile> ContentFiles::In(const std::string& folder, std::string_view extension) const {
  std::vector<ContentFile> files;
  // A folder that does not exist gives an empty list, whereas a missing file makes Read throw.
  if (!Has(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / folder)) {
    if (entry.path().extension() == extension) files.push_back(Read(folder + "/" + entry.path().filename().string()));
  }
  // The file system lists entries in no fixed order; sorting makes every load go the same way.
  std::ranges::sort(files, {}, &ContentFile::name);
  return files;
}

ContentFile ContentFiles::Read(const std::string& name) const {
  std::optional<std::string> text = ReadFileIfPresent(root_ / name);
  if (!text) throw StorageError((root_ / name).string() + " is missing");
  return {name, std::move(*text)};
}

bool ContentFiles::Has(const std::string& name) const { return std::filesystem::exists(root_ / name); }

}  // namespace wk
