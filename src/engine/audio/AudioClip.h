#pragma once

#include <string>
#include <utility>

namespace wk {

// A sound or a piece of music, known by its name alone: nothing is read until it is played. Empty means "no sound".
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name) : name_(std::move(name)) {}
  AudioClip(const char* name) : name_(name) {}

  const std::string& Name() const { return name_; }
  bool Empty() const { return name_.empty(); }
  explicit operator bool() const { return !Empty(); }
  auto operator<=>(const AudioClip&) const = default;

 private:
  std::string name_;
};

}  // namespace wk
