#pragma once

#include <optional>
#include <string>

#include "engine/core/World.h"

namespace wk {

struct Deployment;

// The first scene, which also brings the managers that last for the whole run. The deployment must outlive it.
Scene StartScene(const Deployment& deployment);

// Every other scene, by name.
std::optional<Scene> FindScene(const std::string& name);

}  // namespace wk
