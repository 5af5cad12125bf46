/*
 * Keeps each bundle in a file at folder/name/hash and checks the digest both before storing bytes
 * and before opening a stored file. Trouble in reading or storing is logged, after which Find
 * gives null and Add serves the bundle from memory.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

namespace wk {

std::shared_ptr<const Bundle> BundleCache::Find(const std::string& name, const std::string& hash) const {
  const std::filesystem::path file = folder_ / name / hash;
  try {
    const std::optional<std::string> bytes = ReadFileIfPresent(file);
    if (!bytes) return nullptr;
    if (Digest(*bytes) == hash) return Bundle::FromFile(file);
    Log::Error("{} is damaged", file.string());
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
  return nullptr;
}

std::shared_ptr<const Bundle> BundleCache::Add(const std::string& name, const std::string& hash,
                                               const std::string& bytes) const {
  if (Digest(bytes) != hash) throw std::runtime_error("The download does not match its manifest");
  try {
    // Clears out the older versions first, so a name keeps one hash at most. If the write then
    // fails, nothing is left and the next Find gives null.
    std::filesystem::remove_all(folder_ / name);
    MakePrivateFolder(folder_);
    MakePrivateFolder(folder_ / name);
    WriteFileAtomically(folder_ / name / hash, bytes);
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return Bundle::FromBytes(bytes);
  }
  return Bundle::FromFile(folder_ / name / hash);
}

}  // namespace wk
