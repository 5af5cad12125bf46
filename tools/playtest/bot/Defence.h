#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "state/config/Records.h"

namespace wk {

class Tower;

// A tower that stands somewhere, or might.
struct Emplacement {
  const TowerSetting* kind;
  int level;
  Vec2 position;

  static Emplacement Of(const Tower& tower);
  bool Reaches(Vec2 point) const;
};

// The bot's estimate of how much harm the standing towers do to each kind of coming enemy along each road.
class Defence {
 public:
  // Looks at the running battle.
  Defence();

  // How much stronger the defence gets with that tower, in place of `replaced` if one is given. Gains are logarithms
  // (0.1 is about a tenth), so the enemies that are worst covered count most.
  float Gain(const Emplacement& added, const Emplacement* replaced = nullptr) const;
  // The share of all kills that a tower there would make.
  float KillShare(const Emplacement& tower, bool standing) const;
  // The share of the road that is still ahead of an enemy when it comes into range.
  float Earliness(const Emplacement& tower) const;

 private:
  struct Step {
    Vec2 position;
    float damage = 0;  // a second
    // Of each kind of aura only the strongest acts.
    float poison = 0, slow = 1, curse = 1;
  };
  // One kind of enemy on one road.
  struct Stream {
    const EnemySetting* enemy;
    float weight;  // its share of all the health that is coming
    float toughness;
    std::vector<Step> steps;

    void Add(const Emplacement& tower, float sign = 1);
    float Harm() const;
  };

  std::vector<Stream> streams_;
};

}  // namespace wk
