/*
 * Checks that the hash is read from a manifest strictly by place and form, and that bytes which
 * are no bundle are refused with an exception.
 */
#include "engine/assets/Bundle.h"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(Bundle, TheHashIsOnTheManifestsSixthLine) {
  const std::string hash = "0123456789abcdef0123456789abcdef";
  const std::string head = "a\nb\nc\nd\ne\n";
  EXPECT_EQ(ManifestHash(head + "Hash:" + hash), hash);
  // Surrounding spaces, a carriage return and capitals are tolerated; the result is in lower case.
  EXPECT_EQ(ManifestHash(head + "  Hash:  0123456789ABCDEF0123456789abcdef \r\nmore: 1"), hash);
  // The path is also 32 characters long, so its characters, not its length, must rule it out.
  const std::string label = head + "Hash: ", tooLong = hash + "0", path = "../" + hash.substr(3);
  for (const std::string& bad :
       {std::string(), head, "Hash: " + hash, head + hash, label + " ", label + "12", label + tooLong, label + path}) {
    EXPECT_EQ(ManifestHash(bad), std::nullopt) << bad;
  }
}

TEST(Bundle, RefusesOtherBytes) {
  EXPECT_THROW(Bundle::FromBytes(""), std::runtime_error);
  EXPECT_THROW(Bundle::FromBytes("<html>Not found</html>"), std::runtime_error);
}

}  // namespace
}  // namespace wk
