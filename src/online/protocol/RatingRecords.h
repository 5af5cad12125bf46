/*
 * Two plain records for the rating: a row of its list and the profile of another player, each with
 * its members listed again in WK_RECORD.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/records/Shape.h"

namespace wk {

// One row of the rating.
struct RatingListPlayerData {
  std::string playerID;
  // The places and the points come in matching pairs, so one row can stand in a ranking by either
  // kind.
  int placeByCompanyPoints = 0;
  int placeByWarPoints = 0;
  std::string nickName;
  int avatarID = 0;
  int frameID = 0;
  int companyPoints = 0;
  int warPoints = 0;
  std::string orderName;
};
// A new member has to be named here as well as in the struct, since the list is written by hand.
WK_RECORD(RatingListPlayerData, playerID, placeByCompanyPoints, placeByWarPoints, nickName, avatarID, frameID,
          companyPoints, warPoints, orderName)

struct OtherPlayerProfileData {
  std::string nickName;
  std::string id;
  int avatarID = 0;
  int frameID = 0;
  std::string orderName;
  int companyPoints = 0;
  int companyStatusID = 0;
  int warPoints = 0;
  int warStatusID = 0;
  std::vector<int> rewards;
};
WK_RECORD(OtherPlayerProfileData, nickName, id, avatarID, frameID, orderName, companyPoints, companyStatusID, warPoints,
          warStatusID, rewards)

}  // namespace wk
