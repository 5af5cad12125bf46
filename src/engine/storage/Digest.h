#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wk {

// A digest or a token is written with so many of these digits.
inline constexpr std::string_view kDigestDigits = "0123456789abcdef";
inline constexpr std::size_t kDigestLength = 32;

// A 128-bit cryptographic hash of the bytes, in those digits.
std::string Digest(std::string_view bytes);

// 128 bits that nobody can guess, written like a digest.
std::string RandomToken();

// Whether the text has the form of a digest or a token.
bool IsDigest(std::string_view text);

}  // namespace wk
