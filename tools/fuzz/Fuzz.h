#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// For the one file of each fuzz target.
namespace wk {

// What the target does with an input. A crash, a leak or an exception that leaves it is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds, std::string_view what) {
  if (holds) return;
  fmt::print(stderr, "Not so: {}\n", what);
  std::abort();
}

// Cuts the text up to the separator off the input.
inline std::string Take(std::string_view& input, char separator) {
  const std::string_view part = input.substr(0, input.find(separator));
  input.remove_prefix(std::min(input.size(), part.size() + 1));
  return std::string(part);
}

}  // namespace wk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  wk::Fuzz({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
