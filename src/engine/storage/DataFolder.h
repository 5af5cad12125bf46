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

  // Random, made once, and kept apart from the preferences so that it outlasts their being wiped.
  const std::string& DeviceIdentifier() const { return deviceIdentifier_; }
  // Whether there was none, so that this start made it.
  bool DeviceIdentifierIsNew() const { return deviceIdentifierIsNew_; }
  // Puts back in its place an identifier that was kept elsewhere. Throws StorageError when it has not the form of one,
  // or cannot be written.
  void RestoreDeviceIdentifier(const std::string& identifier);

 private:
  std::filesystem::path path_;
  FileLock lock_;
  std::string deviceIdentifier_;
  bool deviceIdentifierIsNew_ = false;
};

}  // namespace wk
