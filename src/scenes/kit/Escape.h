#pragma once

#include "scenes/kit/Node.h"

namespace wk {

// Lets the Escape key press this button, unless something lies over it.
Node BindToEscape(Node button);

}  // namespace wk
