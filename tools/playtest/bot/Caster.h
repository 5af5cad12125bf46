#pragma once

namespace wk {

class Enemy;
struct SpellSetting;

// Pays for the spell and aims it at the target, which may be null for a spell that takes no aim.
void Cast(const SpellSetting& spell, Enemy* target);

// The bot's magic. Mana never comes back, so it is kept for monsters that have got past the towers, and for repairs.
class Caster {
 public:
  // Casts at most one spell, and gives it time to work before the next.
  void Think();

 private:
  double restsUntil_ = 0;
  int nextSlot_ = 0;
};

}  // namespace wk
