#pragma once

#include <span>

#include "scenes/kit/Node.h"
#include "state/config/Resource.h"

namespace wk {

// A row of counters with a ResourcePanel, following the balance or the battle's pool. It can show the materials, coins,
// drawings and talent medals; each counter is named for its icon ("gold", "talant-medal").
Node AddResourceBar(Node parent, std::span<const ResourceType> types, bool missionResources);

}  // namespace wk
