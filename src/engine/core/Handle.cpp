#include "engine/core/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace wk {
namespace {

struct Counters {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> unused;
};

// Never freed, because static handles and signals still look at their counters while the program exits.
Counters& TheCounters() {
  static auto* counters = new Counters;
  return *counters;
}

}  // namespace

Tracked::Tracked() {
  Counters& counters = TheCounters();
  if (counters.unused.empty()) {
    generation_ = &counters.all.emplace_back(0);
  } else {
    generation_ = counters.unused.back();
    counters.unused.pop_back();
  }
}

Tracked::~Tracked() {
  ++*generation_;
  TheCounters().unused.push_back(generation_);
}

void ThrowEmptyHandle() { throw std::logic_error("Followed a handle that is empty or whose target is gone"); }

}  // namespace wk
