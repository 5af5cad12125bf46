/*
 * Reads and adds amounts of any resource type, although they are stored in three ways: materials
 * as float fields, counters as ints, collections as lists of index and count. Amount and Add find
 * the storage through IsMaterial and two tables. Adding a whole Resource walks the same tables, so
 * both paths merge copies alike.
 */
#include "state/config/Resource.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace wk {
namespace {

// Each type that is not a material needs a row in just one of the two tables; without it Amount
// gives 0 and Add does nothing.
constexpr std::pair<ResourceType, int Resource::*> kCounters[] = {
    {ResourceType::coin, &Resource::coins},
    {ResourceType::talant_medal, &Resource::talantMedal},
    {ResourceType::drawing, &Resource::drawing},
    {ResourceType::energy_potion, &Resource::energyPotion},
    {ResourceType::add_energy, &Resource::add_energy}};

constexpr std::pair<ResourceType, std::vector<ItemCount> Resource::*> kCollections[] = {
    {ResourceType::science_book, &Resource::scienceBooks},
    {ResourceType::scroll, &Resource::scrolls},
    {ResourceType::artifact, &Resource::artifacts}};

void AddCopies(std::vector<ItemCount>& collection, ItemCount copies) {
  const auto owned = std::ranges::find(collection, copies.index, &ItemCount::index);
  // Keeps one entry per index: adding 2 and then 3 copies of index 4 leaves {4, 5}.
  if (owned == collection.end()) {
    collection.push_back(copies);
  } else {
    AddSaturating(owned->count, copies.count);
  }
}

}  // namespace

// MaterialOf looks the field up with `at`, so a type past gem throws std::out_of_range.
float& Resource::operator[](ResourceType material) { return MaterialOf(*this, material); }

float Resource::operator[](ResourceType material) const { return MaterialOf(*this, material); }

float Resource::Amount(ResourceType type) const {
  if (IsMaterial(type)) return (*this)[type];
  float amount = 0;
  for (const auto& [counterType, counter] : kCounters) {
    if (counterType == type) amount += this->*counter;
  }
  for (const auto& [collectionType, collection] : kCollections) {
    if (collectionType != type) continue;
    // The sum is a float, exact for whole numbers only up to 16777216.
    for (const ItemCount& copies : this->*collection) amount += copies.count;
  }
  return amount;
}

Resource& Resource::Add(ResourceType type, float amount, int index) {
  if (IsMaterial(type)) (*this)[type] += amount;
  for (const auto& [counterType, counter] : kCounters) {
    if (counterType == type) AddSaturating(this->*counter, amount);
  }
  for (const auto& [collectionType, collection] : kCollections) {
    // Copies are whole, so the amount is rounded here, while materials keep their fractions.
    if (collectionType == type) AddCopies(this->*collection, {index, RoundToInt(amount)});
  }
  return *this;
}

Resource& Resource::operator+=(const Resource& other) {
  for (const ResourceType material : kMaterials) (*this)[material] += other[material];
  for (const auto& [type, counter] : kCounters) AddSaturating(this->*counter, other.*counter);
  for (const auto& [type, collection] : kCollections) {
    for (const ItemCount& copies : other.*collection) AddCopies(this->*collection, copies);
  }
  return *this;
}

}  // namespace wk
