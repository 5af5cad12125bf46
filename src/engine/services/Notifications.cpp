/*
 * Keeps scheduled notifications in memory and rewrites the whole list to a JSON file at each
 * Schedule, for Read to load.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/records/Json.h"
#include "engine/storage/Files.h"

namespace wk {

WK_RECORD(FileNotifications::Pending, time, title, text)

std::vector<FileNotifications::Pending> FileNotifications::Read(const std::filesystem::path& file) {
  return ReadJson<std::vector<Pending>>(ReadFileIfPresent(file).value_or("[]"));
}

void FileNotifications::CancelAll() {
  pending_.clear();
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

void FileNotifications::Schedule(const std::string& title, const std::string& text, int delaySeconds) {
  pending_.push_back({static_cast<std::int64_t>(Time::Wall()) + delaySeconds, title, text});
  // A failed write is logged and not thrown. The entry stays in memory, so the next Schedule
  // writes it again.
  try {
    WriteFileAtomically(file_, WriteJson(pending_));
  } catch (const StorageError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace wk
