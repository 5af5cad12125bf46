#pragma once

#include <optional>

#include "engine/core/World.h"

namespace wk {

// The battle on the map of that name, or nothing when no mission is fought there. Missions can share a map, so the one
// that the player has chosen is played; if that lies elsewhere, the one that the map is named after is chosen.
std::optional<Scene> FindMissionScene(const std::string& name);

}  // namespace wk
