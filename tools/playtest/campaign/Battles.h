#pragma once

#include <map>
#include <string>

#include "playtest/bot/Bot.h"
#include "state/config/Records.h"

namespace wk {

struct Plan;

// How a battle stood at its end.
struct Outcome {
  bool won = false;
  int health = 0, maxHealth = 0;
  int seconds = 0;
  int goldLeft = 0;
  std::map<std::string, int> towers;  // by kind, without the unique buildings
};

// Lets the bot fight battle after battle as fast as the rules allow: nobody watches, and each frame is 1/30 s of
// battle.
class Battles {
 public:
  // Logs in, with the tutorial off.
  Battles(Playtest& game, const Plan& plan);

  // Fights the loaded battle, and returns before it has paid anything.
  Outcome Fight();
  // Enters that one for no energy and fights it. Nothing is paid if the next scene is loaded at once.
  Outcome Rehearse(const MissionSetting& mission, int difficulty);
  // The factor on the enemies' health at which the bot begins to lose, by rehearsals. One reading is good to about 15%.
  float Margin(const MissionSetting& mission, int difficulty);

 private:
  Playtest& game_;
  BotStyle style_;
};

}  // namespace wk
