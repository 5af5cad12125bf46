#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/storage/Digest.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIdentifierFile = "device-id";

const fs::path& Made(const fs::path& folder) {
  MakePrivateFolder(folder);
  return folder;
}

std::string ReadOrMakeIdentifier(const fs::path& file) {
  std::optional<std::string> identifier = ReadFileIfPresent(file);
  if (!identifier) {
    identifier = RandomToken();
    WriteFileAtomically(file, *identifier);
  }
  identifier->erase(identifier->find_last_not_of("\r\n") + 1);
  // Making a fresh one here would quietly put a new account in the place of the player's own.
  if (!IsDigest(*identifier)) {
    throw StorageError(
        fmt::format("{} is damaged. Restore it from a backup, or delete it to begin a new account.", file.string()));
  }
  return *identifier;
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(Made(path)), lock_(path / "lock") {
  if (!lock_.Held()) throw StorageError(fmt::format("Another copy of the game is already using {}", path.string()));
  deviceIdentifierIsNew_ = !fs::exists(path / kIdentifierFile);
  deviceIdentifier_ = ReadOrMakeIdentifier(path / kIdentifierFile);
}

void DataFolder::RestoreDeviceIdentifier(const std::string& identifier) {
  if (!IsDigest(identifier)) throw StorageError("That is not a device identifier");
  WriteFileAtomically(path_ / kIdentifierFile, identifier);
  deviceIdentifier_ = identifier;
  deviceIdentifierIsNew_ = false;
}

fs::path DataFolder::DefaultPath(const std::string& application) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / application;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
  throw StorageError("Cannot tell where to keep the game's data: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace wk
