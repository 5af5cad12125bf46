#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

// Where a platform's analytics service plugs in. Its failures stay inside it.
class Analytics : public Service<Analytics> {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, int> value;
  };

  static constexpr const char* kScreenView = "screen_view";
  static constexpr const char* kScreenClass = "screen_class";
  static constexpr const char* kScreenName = "screen_name";

  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

// The desktop's: one JSON line an event in a file, and nothing leaves the machine. A full file becomes "<file>.old".
class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(std::filesystem::path file, std::uintmax_t mostBytes = 256 * 1024)
      : file_(std::move(file)), mostBytes_(mostBytes) {}

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

 private:
  std::filesystem::path file_;
  std::uintmax_t mostBytes_;
};

}  // namespace wk
