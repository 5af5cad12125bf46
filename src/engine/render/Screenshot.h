#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

class DrawList;

// A finished frame in memory.
struct Screenshot {
  // Draws the list with the window's renderer or, when there is no window, with one that needs no display.
  // Throws GraphicsError when there is no OpenGL.
  static Screenshot Of(const DrawList& list);

  // From the lower left corner, like the screen.
  Color At(int x, int y) const;
  void SavePng(const std::filesystem::path& file) const;

  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGB, top row first.
};

}  // namespace wk
