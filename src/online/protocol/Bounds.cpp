#include "online/protocol/Bounds.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wk {
namespace {

template <class Number>
Number BringIntoRange(std::string_view what, Number value, Number least, Number most) {
  const Number bounded = std::clamp(value, least, std::max(least, most));
  if (bounded != value)
    Log::Error("{} is {}, and is taken as {}: it must be from {} to {}", what, value, bounded, least, most);
  return bounded;
}

}  // namespace

int Bounded(std::string_view what, int value, int least, int most) { return BringIntoRange(what, value, least, most); }

std::int64_t Bounded(std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most) {
  return BringIntoRange(what, value, least, most);
}

void LogLeftOut(std::string_view kind, std::int64_t id) {
  Log::Error("The {} {} is left out, as the game has no such {}", kind, id, kind);
}

}  // namespace wk
