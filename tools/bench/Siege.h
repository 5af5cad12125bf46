#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "playtest/Playtest.h"
#include "state/config/MissionSetting.h"

namespace wk {

// A real mission held at a steady load: towers of every fighting kind line its roads, the fallen enemies are replaced
// somewhere along them, a spell is cast every two seconds, and the castle never falls.
class Siege {
 public:
  struct Load {
    std::string mission;
    int towers;
    int enemies;
  };

  // Loads the mission and plays until the fight is in full swing.
  Siege(Playtest& game, const Load& load);
  // Quits the game, which must not outlive the mission.
  ~Siege() { game_.Quit(); }

  void Play(int frames);
  // What has happened so far, with a digest of where every enemy stands and how it fares. A change that only makes the
  // game faster leaves this as it was.
  std::string Account() const;

 private:
  void BuildTowers(int count);
  void Reinforce();
  void CastSpell();

  Playtest& game_;
  MissionSetting mission_;
  int enemies_;
  RandomSource chance_{1};
  int frames_ = 0;
  std::int64_t enemyFrames_ = 0;
};

}  // namespace wk
