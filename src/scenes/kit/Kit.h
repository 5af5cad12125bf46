#pragma once

// Everything that a window's builder needs; docs/windows.md shows how it is used.

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Frames.h"
