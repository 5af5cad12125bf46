#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace wk {

enum class Orientation { landscape_left, landscape_right, portrait, portrait_upside_down };

// What the game is shown on, and what it asks of it. The window keeps this up to date and obeys it; without a window
// it is whatever a test says.
class Screen : public Service<Screen> {
 public:
  explicit Screen(int width = 1280, int height = 720) : width_(width), height_(height) {}

  // In pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  Rect Bounds() const { return {{0, 0}, Size()}; }
  // The part that no notch or rounded corner hides.
  Rect SafeArea() const { return safeArea_.value_or(Bounds()); }

  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

  Orientation orientation = Orientation::landscape_left;
  // The sleep timeout: the system's own, or none.
  bool neverSleep = false;
  // The whole display, without the window's frame. A window that leaves it takes back the size it had.
  bool fullScreen = false;
  int targetFrameRate = 60;

 private:
  int width_;
  int height_;
  std::optional<Rect> safeArea_;
};

}  // namespace wk
