/*
 * Reads and writes whole files for the baking tools and holds a lock file for the length of a job.
 * Failures to read, write or open are thrown with the file's name.
 */
#include "bake/BakeFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/Files.h"

namespace wk {
namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::optional<std::string> bytes = ReadFileIfPresent(file);
  if (!bytes) throw std::runtime_error(fmt::format("There is no file {}", file.string()));
  return std::move(*bytes);
}

// Unlike a player's data these files can be made again, so they are not worth a sync each.
void WriteWhole(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread's id in the name keeps two writers of one file from sharing a draft. The draft lies
  // in the same folder, so the rename stays within one file system.
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes the last bytes, so the check has to come after it to notice a full disk.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
  fs::rename(draft, file);
}

JobLock::JobLock(fs::path file) : file_(std::move(file)) {
  fs::create_directories(file_.parent_path());
  descriptor_ = open(file_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  if (descriptor_ < 0) throw std::runtime_error(fmt::format("Cannot write {}", file_.string()));
  flock(descriptor_, LOCK_EX);
}

JobLock::~JobLock() {
  unlink(file_.c_str());
  close(descriptor_);
}

}  // namespace wk
