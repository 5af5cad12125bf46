#pragma once

#include "scenes/battle/Hud.h"

// The pieces that BuildHud puts together.
namespace wk {

// Among the battle's own canvases. A popup can be opened from the scroll, and the scroll over a result.
inline constexpr int kScrollOrder = 10;
inline constexpr int kPopupOrder = 20;

// What the side panel takes of the screen's right edge.
inline constexpr float kSidePanelWidth = 460;
inline constexpr float kSidePanelMargin = 14;

// The part of its parent that no notch hides.
Node AddSafeArea(Node parent, std::string name);
// A scrolling column that takes the room left on a page.
Node AddPageList(const PageOfPanel& page, float spacing);

void BuildTopBar(const Hud& hud);
void BuildNotices(const Hud& hud);
void BuildFightCorner(const Hud& hud);
void BuildSidePanel(const Hud& hud);
void BuildObjectivesPanel(const Hud& hud);
void BuildWavesPanel(const Hud& hud);
void BuildPopups(const Hud& hud);
void BuildIngameMenu(const Hud& hud);
void BuildMissionScroll(const Hud& hud);

}  // namespace wk
