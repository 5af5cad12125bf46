#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace wk {

// The folder that holds everything the game keeps on this device. Only one running copy may use it.
class DataFolder : public Service<DataFolder> {
 public:
  // Makes the folder if need be. Throws StorageError when it cannot be written or another copy is using it.
  explicit DataFolder(const std::filesystem::path& path);

  // Where the desktop's conventions put the data of the named application.
  static std::filesystem::path DefaultPath(const std::string& application);

  const std::filesystem::path& Path() const { return path_; }

  // Random, made once, and kept apart from the preferences so that it outlasts their being wiped. Empty while its file
  // is damaged.
  const std::string& DeviceIdentifier() const { return deviceIdentifier_; }
  // The file that holds the identifier.
  std::filesystem::path IdentifierFile() const;
  // Whether this start made the identifier, for want of a file. Nobody has logged in with it yet, and it is on no disk:
  // a start that stops before its login has settled whose identity to use must not leave it behind, where the next
  // start would take it for the player's own.
  bool DeviceIdentifierIsNew() const { return deviceIdentifierIsNew_; }
  // Where the bytes of a damaged identifier file were kept; empty unless it was found damaged.
  const std::filesystem::path& DamagedIdentifierCopy() const { return damagedCopy_; }
  // Writes the identifier that the login settled on, be it this start's own or one that was kept elsewhere. One that
  // was read from the file and is another is kept aside first (see KeepAside); returns where, or nothing. Throws
  // StorageError when the identifier has not the form of one, or cannot be written.
  std::filesystem::path SettleDeviceIdentifier(const std::string& identifier);

 private:
  void ReadOrMakeIdentifier();

  std::filesystem::path path_;
  FileLock lock_;
  std::string deviceIdentifier_;
  bool deviceIdentifierIsNew_ = false;
  std::filesystem::path damagedCopy_;
};

}  // namespace wk
