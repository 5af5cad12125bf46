#pragma once

#include "state/config/Settings.h"

namespace wk {

// A little of everything that an account refers to, with round numbers.
//   Buildings: 0 "hall" (owned from the start) and 4 "forge", whose three levels take 1, 2 and 3 hours.
//   Sciences: 4 "aim", and 1005 "haste" in volume 1, which takes a quarter off the forge's time; an hour a level.
//   Ten missions, two volumes, achievement 7 with three tiers, leagues at 0, 100 and 300 points, 20 energy.
Settings SmallSettings();

}  // namespace wk
