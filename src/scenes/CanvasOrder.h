#pragma once

// Which canvas is in front of which. A scene's own canvases stay below all of these.
namespace wk::CanvasOrder {

inline constexpr int tutorial = 100;
inline constexpr int loadingScreen = 200;
// In front of the loading screen, so that a lost connection is never hidden by it.
inline constexpr int overlay = 300;
inline constexpr int platformSheets = 400;

}  // namespace wk::CanvasOrder
