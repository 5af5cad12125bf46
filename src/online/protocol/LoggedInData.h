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
};
WK_RECORD(LoggedInData, loginType, device_ID, facebook_ID, instagram_ID)

}  // namespace wk
