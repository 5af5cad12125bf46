#pragma once

#include "engine/core/Object.h"

namespace wk {

class EnemySpawner;

// The tester's list of the spawner's `allEnemies`, for the test mission: a button that unfolds it, on a canvas.
Object& BuildSpawnPanel(Object& canvas, EnemySpawner& spawner);

}  // namespace wk
