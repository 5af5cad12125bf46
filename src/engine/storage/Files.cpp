/*
 * Reads, replaces and locks files through POSIX descriptors, and turns failures into a
 * StorageError that names the path. A replacement is written in full to a second file beside the
 * target, synced, and then renamed over it. The calls report through errno, so each failure must
 * be dealt with before another call can change it.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wk {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so it takes errno as it stands there. Pass the
// error explicitly when other calls come in between.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// The mode counts only when the open creates the file; an existing one keeps its permissions.
int OpenPrivate(const fs::path& path, int flags) { return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); }

struct OpenFile {
  OpenFile(const fs::path& path, int flags) : descriptor(OpenPrivate(path, flags)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  const int descriptor;
};

// A write may take only part of the bytes, so the loop drops what was taken and goes on; an
// interrupted call is tried again.
bool WriteAndSync(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return ::fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const fs::path& file) {
  const OpenFile source(file, O_RDONLY);
  if (source.descriptor < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("read", file);
  }
  std::string bytes;
  char buffer[1 << 16];
  // Zero means the end of the file and ends the loop. An interrupted read gives -1 and goes round
  // again.
  while (const ssize_t count = ::read(source.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // The second file lies in the same folder because a rename is atomic only within one file
  // system.
  const fs::path fresh = file.string() + ".new";
  const OpenFile target(fresh, O_WRONLY | O_CREAT | O_TRUNC);
  if (target.descriptor < 0 || !WriteAndSync(target.descriptor, bytes) || ::rename(fresh.c_str(), file.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    ::unlink(fresh.c_str());
    Fail("write", file, error);
  }
  // The new name lasts only once its folder is on the disk too.
  const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.descriptor >= 0) ::fsync(folder.descriptor);
}

fs::path KeepAside(const fs::path& file, std::string_view bytes, std::string_view why) {
  const fs::path aside = fmt::format("{}.{}", file.string(), why);
  WriteFileAtomically(aside, bytes);
  return aside;
}

void MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  // The result is true only when the folder was made here, so an existing one keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Fail("make the folder", folder, error.value());
}

void MakePrivateFile(const fs::path& file) {
  // Closing a descriptor of a file drops this process's record locks on it, so an existing file is left unopened.
  if (OpenFile(file, O_WRONLY | O_CREAT | O_EXCL).descriptor < 0 && errno != EEXIST) Fail("write", file);
}

FileLock::FileLock(const fs::path& file) : descriptor_(OpenPrivate(file, O_RDWR | O_CREAT)) {
  if (descriptor_ < 0) Fail("write", file);
  // LOCK_NB returns at once instead of waiting. The lock belongs to this open descriptor, so a
  // second FileLock on the file fails even within the same process.
  held_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

FileLock::~FileLock() { ::close(descriptor_); }

}  // namespace wk
