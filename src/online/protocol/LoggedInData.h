#pragma once

#include <string>

#include "engine/records/Shape.h"

namespace wk {

enum class LoginType { device_id, facebook, instagram, none };
WK_ENUM(LoginType, device_id, facebook, instagram, none)

// The identities that this device can log in with, and the one in use.
struct LoggedInData {
  LoginType loginType = LoginType::none;
  std::string device_ID;
  std::string facebook_ID;
  std::string instagram_ID;

  // Empty for `none`.
  std::string Identifier(LoginType type) const;
  // Files the identifier under its type, which becomes the one in use.
  void Use(LoginType type, const std::string& identifier);
};
WK_RECORD(LoggedInData, loginType, device_ID, facebook_ID, instagram_ID)

// An identity is its account's only secret, so logs and screens show just its end.
inline std::string MaskedIdentity(const std::string& identity) {
  constexpr std::size_t kShown = 4;
  return "..." + (identity.size() > 2 * kShown ? identity.substr(identity.size() - kShown) : "");
}

}  // namespace wk
