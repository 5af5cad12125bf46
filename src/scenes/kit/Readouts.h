#pragma once

#include "battle/units/StatsItem.h"
#include "scenes/kit/Pieces.h"
#include "state/PriceRow.h"

// Pieces that show the game's own records.
namespace wk {

// A PriceRow for materials, coins, medals and drawings: a row, empty until it is shown. Use .Grid() where it is narrow.
Node AddPrice(Node parent, const Style& style = Style::number);

// A StatsItem: icon, name, value and the green gain.
Node AddStatRow(Node parent);
// The same, as the root of a template.
void BuildStatRow(Object& object);

}  // namespace wk
