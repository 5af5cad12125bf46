#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wk {

// A file or folder could not be used. The message names it and is fit to show to the player.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file, or nothing when there is no such file. Throws when it exists but cannot be read.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

// Replaces the file, which only its owner may read. Wherever the program or the machine stops, the file holds either
// all of the old bytes or all of the new ones.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Keeps bytes that are about to be dropped beside the file, as FILE.WHY (say, preferences.damaged), where whoever looks
// into the folder can find them. Replaces an older copy of that name. Returns where they are.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes, std::string_view why);

// Makes the folder, and any above it, if need be; a folder made here is open to its owner alone.
void MakePrivateFolder(const std::filesystem::path& folder);

// Makes an empty file that only its owner may read, unless the file exists.
void MakePrivateFile(const std::filesystem::path& file);

// Holds a lock on a file for as long as it lives. The system lets go of it when the process dies.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False when somebody else has the lock.
  bool Held() const { return held_; }

 private:
  int descriptor_;
  bool held_;
};

}  // namespace wk
