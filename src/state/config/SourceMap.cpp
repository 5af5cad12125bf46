/*
 * Finds the place of a value as the smallest recorded span that holds all its bytes.
 */
#include "state/config/SourceMap.h"

#include <functional>

namespace wk {

std::string SourceMap::PlaceOf(const void* value, std::size_t bytes) const {
  const auto* begin = static_cast<const char*>(value);
  const std::less_equal<const char*> notAfter;
  const Span* tightest = nullptr;
  for (const Span& span : spans_) {
    const bool holds = notAfter(span.begin, begin) && notAfter(begin + bytes, span.begin + span.bytes);
    // On equal sizes <= lets the span added later win.
    if (holds && (!tightest || span.bytes <= tightest->bytes)) tightest = &span;
  }
  return tightest ? tightest->place : "settings";
}

}  // namespace wk
