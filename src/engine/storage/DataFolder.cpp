#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

#include <utf8cpp/utf8.h>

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

// A hand or an editor may leave a line's end or spaces around it.
std::string WithoutBlanks(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// An editor may have saved the file behind a byte-order mark, and a shell may have written it as UTF-16, with a mark or
// without one. Unmarked bytes are taken for UTF-16 only when every second one is zero, as the high byte of each ASCII
// letter is, so that no other bytes are read as a text that they are not. Bytes that are no such text are handed back
// as they are.
std::string AsUtf8(const std::string& bytes) {
  constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf", kLittleEndianMark = "\xff\xfe", kBigEndianMark = "\xfe\xff";
  if (bytes.starts_with(kUtf8Mark)) return bytes.substr(kUtf8Mark.size());
  if (bytes.size() % 2 != 0) return bytes;
  const auto zeroFrom = [&](std::size_t first) {
    for (std::size_t at = first; at < bytes.size(); at += 2) {
      if (bytes[at] != '\0') return false;
    }
    return true;
  };
  bool little = !bytes.starts_with(kBigEndianMark);
  std::size_t start = 2;
  if (little && !bytes.starts_with(kLittleEndianMark)) {
    start = 0;
    little = zeroFrom(1);
    if (!little && !zeroFrom(0)) return bytes;
  }
  std::u16string units;
  for (std::size_t at = start; at < bytes.size(); at += 2) {
    const auto first = static_cast<unsigned char>(bytes[at]), second = static_cast<unsigned char>(bytes[at + 1]);
    units.push_back(static_cast<char16_t>(little ? first | second << 8 : first << 8 | second));
  }
  try {
    return utf8::utf16to8(units);
  } catch (const utf8::exception&) {
    return bytes;
  }
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(Made(path)), lock_(path / "lock") {
  if (!lock_.Held()) throw StorageError(fmt::format("Another copy of the game is already using {}", path.string()));
  ReadOrMakeIdentifier();
}

fs::path DataFolder::IdentifierFile() const { return path_ / kIdentifierFile; }

void DataFolder::ReadOrMakeIdentifier() {
  const std::optional<std::string> stored = ReadFileIfPresent(IdentifierFile());
  if (!stored) {
    deviceIdentifier_ = RandomToken();
    deviceIdentifierIsNew_ = true;
    return;
  }
  // Making a fresh one in its place would quietly put a new account in the place of the player's own. So it stays,
  // until whoever holds another copy restores it.
  if (const std::string identifier = WithoutBlanks(AsUtf8(*stored)); IsDigest(identifier)) {
    deviceIdentifier_ = identifier;
  } else {
    damagedCopy_ = KeepAside(IdentifierFile(), *stored, "damaged");
  }
}

fs::path DataFolder::SettleDeviceIdentifier(const std::string& identifier) {
  if (!IsDigest(identifier)) throw StorageError("That is not a device identifier");
  if (identifier == deviceIdentifier_ && !deviceIdentifierIsNew_) return {};
  fs::path aside;
  if (!deviceIdentifier_.empty() && !deviceIdentifierIsNew_) {
    aside = KeepAside(IdentifierFile(), deviceIdentifier_, "replaced");
  }
  WriteFileAtomically(IdentifierFile(), identifier);
  deviceIdentifier_ = identifier;
  deviceIdentifierIsNew_ = false;
  return aside;
}

fs::path DataFolder::DefaultPath(const std::string& application) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / application;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
  throw StorageError("Cannot tell where to keep the game's data: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace wk
