#pragma once

#include <string>

#include "online/protocol/LoggedInData.h"

namespace wk {

struct SpellData {
  int frostbite_level = 0;
  int fireStream_level = 0;
  int lightningChain_level = 0;
  int meteorRaint_level = 0;
  int divineSpear_level = 0;
  int curse_level = 0;
};

// The small record that is kept on the device; everything else comes from the backend.
struct Data {
  bool isFirstStartComplete = false;
  LoggedInData loggedInData;
  int curSeason = 0;
  SpellData spellData;
  std::string dayPassedDate;
};

// Who the player is.
struct AllPlayerData {
  std::string nickName;
  int loginID = 0;
  std::string authIdent;
  int avatarID = 0;
  int frameID = 0;
  std::string orderName = "Order";
};

// How far a building or a science has come, counted from 0.
struct ScienceItemData {
  int level = -1;  // not built, not learned
};

// Progress in the quest pack of a day, a week or a month.
struct DailyQuestsData {
  int maxCompletedQuest = 0;
  bool rewardReceived = false;
};

enum class ShopOpenPlacement { none, actions, coins, offers, exchanger };

}  // namespace wk
