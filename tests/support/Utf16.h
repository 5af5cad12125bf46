#pragma once

#include <string>
#include <string_view>

namespace wk {

enum class ByteOrder { littleEndian, bigEndian };
enum class ByteOrderMark { written, leftOut };

// ASCII text as a shell or an editor may write it in UTF-16: two bytes a letter, one of them zero, and most often a
// byte-order mark before them.
inline std::string Utf16(std::string_view text, ByteOrder order, ByteOrderMark mark = ByteOrderMark::written) {
  const bool little = order == ByteOrder::littleEndian;
  std::string bytes = mark == ByteOrderMark::leftOut ? "" : little ? "\xff\xfe" : "\xfe\xff";
  for (const char letter : text) bytes += little ? std::string{letter, '\0'} : std::string{'\0', letter};
  return bytes;
}

}  // namespace wk
