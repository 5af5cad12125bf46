#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Wave.h"

namespace wk::sound {

// The finished sound of a recipe, at its loudness. Throws SourceError when it comes out silent.
Wave Synthesise(const Recipe& recipe);

}  // namespace wk::sound
