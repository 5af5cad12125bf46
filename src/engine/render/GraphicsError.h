#pragma once

#include <stdexcept>

namespace wk {

// There is nothing to draw on or with. The message is fit to show to the player.
struct GraphicsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace wk
