/*
 * Sends each line to the current sink or to standard error, and counts the faults.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace wk::Log {
namespace {

// The embedded backend writes from its own threads.
std::recursive_mutex mutex;
Sink currentSink;
// Atomic because Write counts before it takes the lock and FaultCount reads without it.
std::atomic<int> faults = 0;

}  // namespace

Sink SetSink(Sink sink) {
  const std::lock_guard lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
  if (level == Level::fault) ++faults;
  // Held while the sink runs, so lines never overlap; a sink may itself log, since the mutex is
  // recursive.
  const std::lock_guard lock(mutex);
  if (currentSink) return currentSink(level, line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

int FaultCount() { return faults; }

}  // namespace wk::Log
