#include "bake/BundlePlan.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <ctime>

#include "bake/BakeFiles.h"
#include "engine/records/Yaml.h"
#include "engine/storage/Digest.h"

namespace wk {
namespace fs = std::filesystem;

WK_RECORD(BundlePlan::Entry, name, holds, except)
WK_RECORD(BundlePlan, suffix, bundles)

namespace {

// Archives keep local times, so the fixed date is given in local time too.
std::time_t FixedDate() {
  std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

// Members are stored as they are: most are compressed already, and the game reads parts of them.
bool AddMember(zip_t* archive, const std::string& name, zip_source_t* source) {
  constexpr zip_uint32_t kPlainFile = 0100644u << 16;
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, FixedDate(), 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFile) == 0;
}

}  // namespace

BundlePlan BundlePlan::Read(const fs::path& file) { return ReadYaml<BundlePlan>(ReadWhole(file), file.string()); }

const BundlePlan::Entry* BundlePlan::BundleFor(std::string_view assetName) const {
  const auto begins = [&](const std::string& prefix) { return assetName.starts_with(prefix); };
  for (const Entry& bundle : bundles) {
    if (std::ranges::any_of(bundle.holds, begins) && std::ranges::none_of(bundle.except, begins)) return &bundle;
  }
  return nullptr;
}

fs::path ManifestOf(const fs::path& bundle) { return bundle.string() + ".manifest"; }

void WriteBundle(const fs::path& bundle, const fs::path& folder, const std::vector<std::string>& members) {
  fs::create_directories(bundle.parent_path());
  const std::string name = bundle.filename().string();
  zip_t* archive = zip_open(bundle.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive) throw std::runtime_error(fmt::format("Cannot write {}", bundle.string()));

  // libzip writes no archive without members, so each bundle holds at least its own name.
  bool written = AddMember(archive, "bundle.txt", zip_source_buffer(archive, name.data(), name.size(), 0));
  for (const std::string& member : members) {
    written = written && AddMember(archive, member, zip_source_file(archive, (folder / member).c_str(), 0, -1));
  }
  if (!written || zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(fmt::format("Cannot write {}: {}", bundle.string(), reason));
  }

  // The game looks for the hash on the sixth line.
  const std::string bytes = ReadWhole(bundle);
  WriteWhole(ManifestOf(bundle), fmt::format("Manifest: 1\nBundle: {}\nFormat: zip\nFiles: {}\nBytes: {}\nHash: {}\n",
                                             name, members.size(), bytes.size(), Digest(bytes)));
}

}  // namespace wk
