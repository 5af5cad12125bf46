/*
 * Looks configuration records up by their itemIndex and maps item types to resources. The lookups
 * share one linear search that takes the first match and gives null when there is none.
 */
#include "state/config/Settings.h"

#include <algorithm>

#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"

namespace wk {
namespace {

template <class T>
const T* WithIndex(const std::vector<const T*>& records, int itemIndex) {
  const auto found = std::ranges::find(records, itemIndex, &T::itemIndex);
  return found == records.end() ? nullptr : *found;
}

}  // namespace

ResourceType ToResourceType(GameItemData::GameItemType type) {
  using enum ResourceType;
  // Indexed by position, so the order must follow GameItemType; at() throws std::out_of_range for
  // a value past the eight entries.
  constexpr std::array kByItemType = {coin,         talant_medal, drawing, energy_potion,
                                      science_book, add_energy,   scroll,  artifact};
  return kByItemType.at(static_cast<std::size_t>(type));
}

const BuildScienceSetting* Settings::Building(int itemIndex) const {
  return WithIndex(buildScienceSettings, itemIndex);
}

const ScienceSetting* Settings::Science(int itemIndex) const {
  // Volumes come first, so their science wins if the academy has one with the same index.
  for (const VolumeSetting* volume : volumeSettings) {
    if (const ScienceSetting* science = WithIndex(volume->volumeSkills, itemIndex)) return science;
  }
  return WithIndex(scienceSettings, itemIndex);
}

const VolumeSetting* Settings::Volume(int itemIndex) const { return WithIndex(volumeSettings, itemIndex); }

}  // namespace wk
