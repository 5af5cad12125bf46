#pragma once

namespace wk {

class GameManager;
struct Hud;

// The win, lose and end panels, and the board of figures that they share.
void BuildResultWindows(const Hud& hud, GameManager& game);

}  // namespace wk
