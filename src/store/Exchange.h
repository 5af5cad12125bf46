#pragma once

#include "state/config/Resource.h"

// The market's rules; none of them needs the window.
namespace wk {

bool MarketIsBuilt();
// Whether a built level of the market deals in it.
bool IsTraded(ResourceType material);
// The factor by which the player's research raises what is got of it.
float LearnedCourceMult(ResourceType material);

// The terms on which one material is turned into another.
struct Trade {
  ResourceType give, get;
  float rate;

  Trade(ResourceType give, ResourceType get, float rate) : give(give), get(get), rate(rate) {}
  // With the research of the moment.
  Trade(ResourceType give, ResourceType get);

  // The least that buys a whole unit.
  int Step() const;
  int Yield(int giveCount) const;
  // The least that buys so many.
  int Cost(int getCount) const;
};

// Changes the balance in one step. False, with nothing changed, when the market or the balance does not allow it.
bool Exchange(const Trade& trade, int giveCount);

}  // namespace wk
