#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace wk {

class Screen;

// The game's resizable window. A frame is PumpEvents, the game's step, Present (unless minimised), WaitForNextFrame.
class Window {
 public:
  // Throws GraphicsError when there is no display or no OpenGL.
  Window(const std::string& title, int width, int height);

  // Shows a baked sprite of the running Assets in the title bar and the task bar.
  void SetIcon(const std::string& sprite);

  // Feeds the running Input, and keeps the running Screen and the window in step.
  void PumpEvents();
  void Present(const DrawList& list) { renderer_.Present(list); }
  // Sleeps out the rest of the frame at the screen's target frame rate, or longer while minimised.
  void WaitForNextFrame();

  // It counts as minimised from then on. Unlike minimising, this needs no window manager.
  void Hide();

  // As of the last PumpEvents.
  bool QuitRequested() const { return quitRequested_; }
  bool Focused() const { return focused_; }
  bool Minimised() const { return minimised_; }

 private:
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event);
  void ObeyFullScreen(Screen& screen);
  // From the window's own coordinates, which run down from the top and may be coarser than pixels.
  Vec2 ToPixels(int x, int y) const;

  Renderer renderer_;
  // The system's ids of the fingers that are down; a finger's touch id comes from its place here.
  std::vector<std::optional<std::int64_t>> fingers_;
  std::chrono::steady_clock::time_point nextFrame_;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool fullScreen_ = false;
};

}  // namespace wk
