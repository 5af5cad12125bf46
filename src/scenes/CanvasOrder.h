#pragma once

// Which canvas is in front of which. A scene's other canvases stay below all of these.
namespace wk::CanvasOrder {

inline constexpr int story = 50;
// The story asks for the player's name in one of them.
inline constexpr int menuModals = 60;
inline constexpr int tutorial = 100;
inline constexpr int testerPanel = 150;
inline constexpr int loadingScreen = 200;
// In front of the loading screen, so that a lost connection is never hidden by it.
inline constexpr int overlay = 300;
inline constexpr int platformSheets = 400;

}  // namespace wk::CanvasOrder
