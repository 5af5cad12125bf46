#pragma once

#include "battle/units/StatsItem.h"
#include "scenes/kit/Pieces.h"
#include "state/PriceRow.h"

// Pieces that show the game's own records.
namespace wk {

// A PriceRow for materials, coins, medals and drawings: a row, empty until it is shown. Use .Grid() where it is narrow.
Node AddPrice(Node parent, const Style& style = Style::number);

// The line beneath a kind's own figures that says what they do not count yet: "Before research" and the like. Every
// screen whose figures a battle, a skill or a study will change says so this one way, and under the key in
// "Specifications" of what it leaves out.
Node AddBasis(Node parent, const char* key);

// A StatsItem: icon, name, value and the green gain.
Node AddStatRow(Node parent);
// The same, as the root of a template.
void BuildStatRow(Object& object);

}  // namespace wk
