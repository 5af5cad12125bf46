#pragma once

#include "scenes/kit/Node.h"

namespace wk {

class PopupManager;

// The side panel's three pages about towers. Each is hidden, and fills the page area that it is given.
Object& BuildBuildPanel(Node pages);
Object& BuildTowerPanel(Node pages);
Object& BuildUniqueBuildingPanel(Node pages);

// Adds their popups (build, upgrade, skill, demolish, mining, unique building) to an area beside the side panel that
// stays active, and hands them to the manager.
void BuildTowerPopups(Node area, PopupManager& manager);

}  // namespace wk
