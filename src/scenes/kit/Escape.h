#pragma once

#include <functional>

#include "scenes/kit/Node.h"

namespace wk {

// Lets the Escape key press this button, unless something lies over it.
Node BindToEscape(Node button);
// The same, for a button whose click does more than one press of Escape should: Escape calls `press` instead.
Node BindToEscape(Node button, std::function<void()> press);

}  // namespace wk
