#pragma once

namespace wk {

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
