#pragma once

#include <ostream>

#include "playtest/campaign/Plan.h"

namespace wk {

class Playtest;

// Plays the campaign's missions and then every quest's with all buildings, research and spells granted, up to three
// times each (idle, once), and prints the table. True when all were won.
bool PlaySurvey(Playtest& game, const Plan& plan, std::ostream& output);

}  // namespace wk
