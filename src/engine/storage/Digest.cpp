/*
 * Writes 16 bytes, either libsodium's hash of the input or fresh random ones, as 32 lower-case
 * hexadecimal digits, and checks a text for that form.
 */
#include "engine/storage/Digest.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace wk {
namespace {

using Bits = std::array<unsigned char, 16>;
static_assert(2 * sizeof(Bits) == kDigestLength);

void StartSodium() {
  // The first call sets this for the whole run. sodium_init gives 1 when the library is already
  // started, so only a negative result is a failure.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium could not start");
}

std::string Hexadecimal(const Bits& bits) { return fmt::format("{:02x}", fmt::join(bits, "")); }

}  // namespace

std::string Digest(std::string_view bytes) {
  StartSodium();
  Bits hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return Hexadecimal(hash);
}

std::string RandomToken() {
  StartSodium();
  Bits token;
  randombytes_buf(token.data(), token.size());
  return Hexadecimal(token);
}

bool IsDigest(std::string_view text) {
  return text.size() == kDigestLength && text.find_first_not_of(kDigestDigits) == std::string_view::npos;
}

}  // namespace wk
