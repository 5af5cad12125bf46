/*
 * Passes window events and focus or minimise changes to the world, then steps and draws the game
 * once per frame.
 */
#include "app/FrameLoop.h"

#include "app/Game.h"
#include "engine/platform/Window.h"

namespace wk {

bool FrameLoop::Over() const { return window_.QuitRequested() || World::Get().QuitRequested(); }

void FrameLoop::RunFrame(Game& game) {
  World& world = World::Get();
  window_.PumpEvents();
  // The exchange stores the new state and yields the old, so the world hears only of changes.
  if (std::exchange(focused_, window_.Focused()) != window_.Focused()) world.NotifyFocus(focused_);
  if (std::exchange(minimised_, window_.Minimised()) != window_.Minimised()) world.NotifyPause(minimised_);

  const auto now = std::chrono::steady_clock::now();
  game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
  if (!minimised_) window_.Present(game.Draw());
  window_.WaitForNextFrame();
}

}  // namespace wk
