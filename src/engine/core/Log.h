#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// Plain lines on standard error.
namespace wk::Log {

enum class Level {
  info,
  error,  // Something went wrong and was dealt with.
  fault,  // A defect of the game itself, such as an uncaught exception. Play goes on, but tests fail.
};

using Sink = std::function<void(Level, std::string_view)>;

// Redirects the log and returns the previous sink; an empty one means standard error.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);
// Faults since the program started.
int FaultCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace wk::Log
