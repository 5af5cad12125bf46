#pragma once

#include <array>
#include <string>

#include "engine/records/Shape.h"
#include "state/config/Records.h"

namespace wk {

// What the client posts. Field names are the JSON keys, odd spellings included: "small" records name the player
// `loginId` and "big" ones `loginID`, and P1 to P3 count the values that follow.

struct GetLoginData {
  std::string loginAuthIdent;
  std::string loginEmail;
  std::string loginLang;
};
WK_RECORD(GetLoginData, loginAuthIdent, loginEmail, loginLang)

struct GetInfo_small {
  int loginId = 0;
};
WK_RECORD(GetInfo_small, loginId)

struct GetInfo_big {
  int loginID = 0;
};
WK_RECORD(GetInfo_big, loginID)

struct GetInfoP1_small {
  int loginId = 0;
  int value = 0;
};
WK_RECORD(GetInfoP1_small, loginId, value)

struct GetInfoP1_small_string {
  int loginId = 0;
  std::string value;
};
WK_RECORD(GetInfoP1_small_string, loginId, value)

struct GetInfoP2_small {
  int loginId = 0;
  int value1 = 0;
  int value2 = 0;
};
WK_RECORD(GetInfoP2_small, loginId, value1, value2)

struct GetInfoP3_small {
  int loginId = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
};
WK_RECORD(GetInfoP3_small, loginId, value1, value2, value3)

struct GetInfoP1_big {
  int loginID = 0;
  int value = 0;
};
WK_RECORD(GetInfoP1_big, loginID, value)

struct GetInfoP2_big {
  int loginID = 0;
  int value1 = 0;
  int value2 = 0;
};
WK_RECORD(GetInfoP2_big, loginID, value1, value2)

struct CampanyProgress {
  int loginId = 0;
  int CurrentLevel = 0;
  int CurrentChapter = 0;
};
WK_RECORD(CampanyProgress, loginId, CurrentLevel, CurrentChapter)

struct SetPlayerLoginData {
  int LoginId = 0;
  std::string LoginName;
  std::string LoginInfo;  // the JSON text of a SettingData
  int AvatarID = 0;
  int FrameID = 0;
};
WK_RECORD(SetPlayerLoginData, LoginId, LoginName, LoginInfo, AvatarID, FrameID)

// The places in UpdatePlayerRes::res. The seven materials are counted in tenths.
namespace balance {
enum Place { wood, stone, crystal, gem, sulfur, iron, gold, coins, energy_potions, talant_medals, drawings, places };
}

// The whole balance. It is also the answer to reading the balance.
struct UpdatePlayerRes {
  int loginId = 0;
  std::array<int, balance::places> res{};
};
WK_RECORD(UpdatePlayerRes, loginId, res)

// An academy science travels as its index plus one; a volume science, from 1000 up, as its index.
constexpr int ScienceIdOf(int itemIndex) { return itemIndex < kFirstVolumeScienceIndex ? itemIndex + 1 : itemIndex; }
constexpr int ScienceIndexOf(int scienceId) { return scienceId < kFirstVolumeScienceIndex ? scienceId - 1 : scienceId; }

}  // namespace wk
