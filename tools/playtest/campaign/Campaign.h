#pragma once

#include <ostream>

#include "playtest/campaign/Plan.h"

namespace wk {

class Playtest;

// Plays the campaign in order on the first difficulty, paying for everything with what the account has earned, and
// prints the table. It stops at a mission that it cannot win. True when all were won.
bool PlayCampaign(Playtest& game, const Plan& plan, std::ostream& output);

}  // namespace wk
