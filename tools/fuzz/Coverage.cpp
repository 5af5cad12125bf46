// g++ reports coverage in a form that libFuzzer no longer takes. This turns it into counters that it does.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounterCount = 1 << 16;
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[kCounterCount];

}  // namespace

extern "C" {

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
  // From the counters' own address, so that it is the same wherever the program is loaded.
  const auto place =
      reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<std::uintptr_t>(counters);
  std::uint8_t& counter = counters[(place ^ (place >> 16)) % kCounterCount];
  if (counter < UINT8_MAX) ++counter;
}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
