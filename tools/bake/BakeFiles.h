#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wk {

// Both throw std::runtime_error, naming the file.
std::string ReadWhole(const std::filesystem::path& file);
// Makes the folders on the way. Readers, in other processes too, see the old file or the new one and never a part.
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

// Makes every other process and thread that asks for the same file wait while it lives.
class JobLock {
 public:
  explicit JobLock(std::filesystem::path file);
  JobLock(const JobLock&) = delete;
  JobLock& operator=(const JobLock&) = delete;
  ~JobLock();

 private:
  std::filesystem::path file_;
  int descriptor_;
};

}  // namespace wk
