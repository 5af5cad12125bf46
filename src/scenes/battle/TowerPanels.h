#pragma once

namespace wk {

struct Hud;

// The side panel's three pages about towers.
void BuildBuildPanel(const Hud& hud);
void BuildTowerPanel(const Hud& hud);
void BuildUniqueBuildingPanel(const Hud& hud);

// Their popups: build, upgrade, skill, demolish and mining.
void BuildTowerPopups(const Hud& hud);

}  // namespace wk
