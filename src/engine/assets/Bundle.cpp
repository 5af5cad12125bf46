/*
 * Opens zip archives through libzip, from memory or from disk, and reads entries by name, whole or
 * in part. Both factories either return an open archive or throw, so the other methods use
 * archive_ without checking it. ManifestHash works apart from them, on plain text.
 */
#include "engine/assets/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cctype>

namespace wk {
namespace {

constexpr std::size_t kHashDigits = 32;
constexpr int kManifestHashLine = 5;

std::runtime_error Unreadable(std::string_view name) {
  return std::runtime_error(fmt::format("Cannot read '{}' from its bundle", name));
}

}  // namespace

std::optional<std::string> ManifestHash(std::string_view manifest) {
  // Drops five lines, which leaves the sixth at the front. A manifest with fewer line ends has no
  // hash.
  for (int line = 0; line < kManifestHashLine; ++line) {
    const auto end = manifest.find('\n');
    if (end == manifest.npos) return std::nullopt;
    manifest.remove_prefix(end + 1);
  }
  const std::string_view line = manifest.substr(0, manifest.find('\n'));
  const auto colon = line.find(':');
  if (colon == line.npos) return std::nullopt;

  constexpr std::string_view kBlanks = " \t\r";
  std::string_view digits = line.substr(colon + 1);
  // The search gives npos when only blanks are left, and min turns that into the full length.
  digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(kBlanks)));
  // With no digits at all, npos + 1 wraps to 0 and leaves an empty view, which the length check
  // turns down.
  digits = digits.substr(0, digits.find_last_not_of(kBlanks) + 1);
  if (digits.size() != kHashDigits) return std::nullopt;

  std::string hash;
  // Unsigned, because isxdigit and tolower are undefined for negative values.
  for (const unsigned char digit : digits) {
    if (!std::isxdigit(digit)) return std::nullopt;
    hash += static_cast<char>(std::tolower(digit));
  }
  return hash;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  std::shared_ptr<Bundle> bundle(new Bundle);
  // The bytes move in before libzip sees them, because the source points at them without copying.
  // They must stay unchanged while the archive is open; the 0 below tells libzip not to free them.
  bundle->bytes_ = std::move(bytes);
  // libzip would take no bytes at all for an empty archive.
  if (!bundle->bytes_.empty()) {
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, nullptr);
    bundle->archive_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // An opened archive owns its source, so it is freed here only after a failure.
    if (!bundle->archive_) zip_source_free(source);
  }
  if (!bundle->archive_) throw std::runtime_error("The data is not a bundle");
  return bundle;
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& file) {
  std::shared_ptr<Bundle> bundle(new Bundle);
  bundle->archive_ = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  if (!bundle->archive_) throw std::runtime_error(fmt::format("{} is not a bundle", file.string()));
  return bundle;
}

Bundle::~Bundle() {
  // Null when a factory throws. Discarding closes the archive without writing, and does so before
  // bytes_, which it may still read from, is destroyed.
  if (archive_) zip_discard(archive_);
}

// The copy adds the terminating zero that libzip needs and a string_view may lack.
bool Bundle::Has(std::string_view name) const { return zip_name_locate(archive_, std::string(name).c_str(), 0) >= 0; }

std::string Bundle::Read(std::string_view name) const {
  zip_stat_t status;
  if (zip_stat(archive_, std::string(name).c_str(), 0, &status) != 0) throw Unreadable(name);
  return ReadPart(name, 0, status.size);
}

std::string Bundle::ReadPart(std::string_view name, std::size_t offset, std::size_t length) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_, std::string(name).c_str(), 0),
                                                               zip_fclose);
  if (!file) throw Unreadable(name);
  // libzip can seek only in entries stored without compression. Skipping the call at offset 0 lets
  // a read from the start work for compressed ones too.
  if (offset > 0 && zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0) throw Unreadable(name);
  std::string bytes(length, '\0');
  // A short read counts as a failure, like an error, so the caller gets exactly `length` bytes or
  // an exception.
  if (zip_fread(file.get(), bytes.data(), length) != std::ssize(bytes)) throw Unreadable(name);
  return bytes;
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive_, 0); ++index) {
    if (const char* name = zip_get_name(archive_, index, 0)) names.emplace_back(name);
  }
  return names;
}

}  // namespace wk
