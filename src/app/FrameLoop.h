#pragma once

#include <chrono>

namespace wk {

class Game;
class Window;

// Runs a game in a window, on the real clock.
class FrameLoop {
 public:
  explicit FrameLoop(Window& window) : window_(window) {}

  // Whether the player or the game has asked to quit.
  bool Over() const;
  // Takes input, steps, draws unless the window is minimised, and sleeps out the rest of the frame.
  void RunFrame(Game& game);

 private:
  Window& window_;
  bool focused_ = true;
  bool minimised_ = false;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace wk
