#pragma once

#include <string>
#include <string_view>

namespace wk {

// A 128-bit cryptographic hash of the bytes, as 32 lower-case hexadecimal digits.
std::string Digest(std::string_view bytes);

// 128 bits that nobody can guess, written like a digest.
std::string RandomToken();

// Whether the text has the form of a digest or a token.
bool IsDigest(std::string_view text);

}  // namespace wk
