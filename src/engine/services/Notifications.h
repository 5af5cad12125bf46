#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

// Where a phone's notification centre plugs in.
class Notifications : public Service<Notifications> {
 public:
  virtual ~Notifications() = default;
  virtual void CancelAll() = 0;
  virtual void Schedule(const std::string& title, const std::string& text, int delaySeconds) = 0;
};

// The desktop's: it shows nothing, and keeps the pending ones in a JSON file.
class FileNotifications final : public Notifications {
 public:
  struct Pending {
    std::int64_t time = 0;  // Seconds since 1970.
    std::string title;
    std::string text;
  };

  explicit FileNotifications(std::filesystem::path file) : file_(std::move(file)) {}

  // What a file holds; nothing when there is none.
  static std::vector<Pending> Read(const std::filesystem::path& file);

  void CancelAll() override;
  void Schedule(const std::string& title, const std::string& text, int delaySeconds) override;

 private:
  std::filesystem::path file_;
  std::vector<Pending> pending_;
};

}  // namespace wk
