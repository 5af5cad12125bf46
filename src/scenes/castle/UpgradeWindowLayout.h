#pragma once

#include "castle/UpgradeWindow.h"
#include "scenes/kit/Kit.h"

// The frame of the city hall and of the academy: a stone board over the workers, and a panel at the side.
namespace wk {

struct UpgradeWindowParts {
  Node main;     // the column of the board and the workers
  Node board;    // what its scroll views fill
  Node trees;    // a row that scrolls
  Node side;     // what its side panels fill
  Node details;  // the UpgradeSidePanel, with an "UpButton" that does nothing yet
};

enum class Workers { builders, scientists };

UpgradeWindowParts LayOutUpgradeWindow(Node body, UpgradeWindow& window, Workers workers, Sprite backdrop);

// A column that opens with a picture ("Icon") over a ribbon ("Name").
Node AddDetailsPanel(Node side, Sprite backdrop);

}  // namespace wk
