/*
 * Rolls what one reward slot holds. RollSlot first draws between a material and an item, then the
 * exact type, then the amount, except that a science book becomes one volume of a drawn quality.
 * The league raises the item chance and the material amounts, while learned sciences, read from
 * DataManager, make medals and drawings likelier.
 */
#include "state/Loot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/LocalizationManager.h"
#include "frame/WeightedDraw.h"
#include "state/DataManager.h"
#include "state/config/Schema.h"

namespace wk {
namespace {

constexpr float kBaseItemChance = 30;

struct MaterialAmount {
  float min, max;
  float perLeagueBonus;
};
constexpr PerMaterial<MaterialAmount> kMaterialAmounts = {{80, 120, 7}, {60, 100, 6}, {40, 80, 5}, {20, 40, 4},
                                                          {10, 20, 3},  {5, 10, 2},   {3, 5, 1}};

// Bonuses add up instead of multiplying: values of 1.1 and 1.2 give 1.3. A science not learned has
// the value 1 and adds nothing.
float ResearchFactor(const std::vector<const ScienceSetting*>& sciences) {
  float factor = 1;
  for (const ScienceSetting* science : sciences) factor += DataManager::instance->ScienceValue(*science) - 1;
  return factor;
}

ResourceType DrawItemType() {
  using enum ResourceType;
  const Settings& settings = *DataManager::setting;
  const std::array types = {coin, talant_medal, drawing, science_book, energy_potion};
  const float getTalantMedalChanceMult = ResearchFactor(settings.talantMedalChanceSciences);
  const float getDrawingChanceMult = ResearchFactor(settings.drawingChanceSciences);
  // Without research the weight is 20 of a total of 75; a factor of 1.3 makes it 26.
  const float medalWeight = RoundToInt(getTalantMedalChanceMult * 20);
  const float drawingWeight = RoundToInt(getDrawingChanceMult * 20);
  // Matched to `types` by position, so both lists have to change together.
  const std::array<float, 5> weights = {15, medalWeight, drawingWeight, 10, 10};
  const int drawn = GetRandomWeightedIndex(weights);
  return drawn < 0 ? types.back() : types[drawn];
}

// Of the drawn quality or, failing that, of the nearest that has one.
const VolumeSetting& DrawVolume(const CompanyLeagueData& league) {
  const int quality = GetRandomWeightedIndex(league.rewardItemQualityProbability);
  const auto distance = [&](const VolumeSetting* volume) { return std::abs(volume->volumeQuality - quality); };
  std::vector<const VolumeSetting*> volumes = DataManager::setting->volumeSettings;
  // Needs at least one volume in the settings, since the minimum of an empty range is undefined.
  const int nearest = distance(std::ranges::min(volumes, {}, distance));
  if (nearest != 0) Log::Error("error");
  // Keeps ties on both sides: if 2 is drawn and only 1 and 3 exist, volumes of both stay in the
  // draw.
  std::erase_if(volumes, [&](const VolumeSetting* volume) { return distance(volume) != nearest; });
  return *Random::Pick(volumes);
}

}  // namespace

float Loot::ItemChance() const { return itemChanceMult_ * (kBaseItemChance + league_.waveRewardChanceBonus); }

int Loot::RewardAmount(ResourceType type) const {
  if (!IsMaterial(type)) return type == ResourceType::energy_potion ? 1 : Random::Range(1, 3);
  const MaterialAmount& amount = kMaterialAmounts[type];
  // For the first material and a league bonus of 2, the draw from 80 to 120 becomes 94 to 134
  // before the multiplier.
  const float drawn = Random::Range(amount.min, amount.max) + league_.waveRewardChanceBonus * amount.perLeagueBonus;
  return RoundToInt(rewardAmountMult_ * drawn);
}

Resource Loot::RollSlot() const {
  const float itemChance = ItemChance();
  const std::array odds = {100 - itemChance, itemChance};
  const ResourceType type = GetRandomWeightedIndex(odds) == 0 ? Random::Pick(kMaterials) : DrawItemType();
  if (type == ResourceType::science_book) {
    const VolumeSetting& volume = DrawVolume(league_);
    Log::Info("Slot = {} '{}' x1", EnumName(type), Localize("BookScience", volume.itemName_key));
    // The volume's index goes along with the type, as the type alone does not tell which book it
    // is.
    return Resource().Add(type, 1, volume.itemIndex);
  }
  const int amount = RewardAmount(type);
  Log::Info("Slot = {} x{}", EnumName(type), amount);
  return Resource().Add(type, amount);
}

}  // namespace wk
