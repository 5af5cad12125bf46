#pragma once

#include "state/config/EnumArray.h"

namespace wk {

// The kinds of things that enemies, towers, spells and modifiers have in common.

enum class Element { life, death, air, earth, fire, ice, none };
inline constexpr int kElementCount = 7;

// What a status effect changes.
enum class ModType { health_mod, speed_mod, tick_damage };
// What a status effect looks like.
enum class ModEffectType { none, burn, curse, poison, frost };

enum class ProjectileType { arrow, harpoon, magical_projectile, other, all };
enum class TowerType { attack, support, mining, unique };
enum class TowerDetailType { shot, mechanical, magical };

template <class T>
using PerElement = EnumArray<Element, T, kElementCount>;

}  // namespace wk
