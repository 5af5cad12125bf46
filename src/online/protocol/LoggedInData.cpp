/*
 * Maps each login type to the string member that holds its identifier, so that reading and writing
 * share one switch.
 */
#include "online/protocol/LoggedInData.h"

namespace wk {
namespace {

std::string LoggedInData::*FieldOf(LoginType type) {
  switch (type) {
    case LoginType::device_id: return &LoggedInData::device_ID;
    case LoginType::facebook: return &LoggedInData::facebook_ID;
    case LoginType::instagram: return &LoggedInData::instagram_ID;
    case LoginType::none: break;
  }
  return nullptr;
}

}  // namespace

std::string LoggedInData::Identifier(LoginType type) const { return FieldOf(type) ? this->*FieldOf(type) : ""; }

void LoggedInData::Use(LoginType type, const std::string& identifier) {
  if (FieldOf(type)) this->*FieldOf(type) = identifier;
  // `none` has no field, so nothing is stored and the kept identifiers survive; only the type in
  // use changes.
  loginType = type;
}

}  // namespace wk
