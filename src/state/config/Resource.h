#pragma once

#include <array>
#include <vector>

namespace wk {

// Copies of a volume, a scroll or an artifact.
struct ItemCount {
  int index = 0;
  int count = 0;

  bool operator==(const ItemCount&) const = default;
};

// Every amount in the game: a balance, a battle's pool, a price, a reward.
struct Resource {
  enum class ResourceType {
    gold,
    wood,
    stone,
    iron,
    sulfur,
    crystal,
    gem,
    coin,
    talant_medal,
    drawing,
    science_book,
    energy_potion,
    add_energy,
    scroll,
    artifact
  };

  float gold = 0;
  float wood = 0;
  float stone = 0;
  float iron = 0;
  float sulfur = 0;
  float crystal = 0;
  float gem = 0;
  int coins = 0;
  int energyPotion = 0;
  int talantMedal = 0;
  int drawing = 0;
  int add_energy = 0;
  std::vector<ItemCount> scienceBooks;
  std::vector<ItemCount> scrolls;
  std::vector<ItemCount> artifacts;

  // One of the seven materials: `for (auto material : kMaterials) total += price[material];`. Throws for other types.
  float& operator[](ResourceType material);
  float operator[](ResourceType material) const;

  // Any type's amount; of volumes, scrolls and artifacts, all their copies together.
  float Amount(ResourceType type) const;
  // Adds any type. `index` says which volume, scroll or artifact; copies of the same one share an entry.
  Resource& Add(ResourceType type, float amount, int index = 0);
  Resource& operator+=(const Resource& other);
  bool operator==(const Resource&) const = default;
};

using ResourceType = Resource::ResourceType;

// The seven raw resources, in the order in which they are always shown.
inline constexpr int kMaterialCount = 7;
inline constexpr std::array<ResourceType, kMaterialCount> kMaterials = {
    ResourceType::gold,   ResourceType::wood,    ResourceType::stone, ResourceType::iron,
    ResourceType::sulfur, ResourceType::crystal, ResourceType::gem};

constexpr bool IsMaterial(ResourceType type) { return type <= ResourceType::gem; }

// The field for `material` of anything that has the seven by name.
template <class Holder>
auto& MaterialOf(Holder& holder, ResourceType material) {
  const std::array fields = {&holder.gold,   &holder.wood,    &holder.stone, &holder.iron,
                             &holder.sulfur, &holder.crystal, &holder.gem};
  return *fields.at(static_cast<std::size_t>(material));
}

// One value for each material, by name or by type.
template <class T>
struct PerMaterial {
  T gold{}, wood{}, stone{}, iron{}, sulfur{}, crystal{}, gem{};

  static PerMaterial All(const T& value) { return {value, value, value, value, value, value, value}; }
  T& operator[](ResourceType material) { return MaterialOf(*this, material); }
  const T& operator[](ResourceType material) const { return MaterialOf(*this, material); }
};

// What a tile holds.
enum class DepositType { gold, wood, stone, iron, sulfur, crystal, gem, none };
// What a mining skill improves.
enum class SkillResourceType { wood, stone, iron, sulfur, crystal, gem };
// What a science improves.
enum class ScienceResourceType { all, gold, wood, stone, iron, sulfur, crystal, gem };

// The deposit must not be `none`.
constexpr ResourceType ToMaterial(DepositType deposit) { return kMaterials.at(static_cast<int>(deposit)); }
constexpr ResourceType ToMaterial(SkillResourceType type) { return kMaterials.at(static_cast<int>(type) + 1); }
constexpr bool Covers(ScienceResourceType scope, ResourceType material) {
  return scope == ScienceResourceType::all || static_cast<int>(scope) - 1 == static_cast<int>(material);
}

}  // namespace wk
