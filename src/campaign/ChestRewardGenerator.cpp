#include "campaign/ChestRewardGenerator.h"

#include "campaign/GiveRewardManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "frame/WeightedDraw.h"
#include "state/DataManager.h"
#include "state/config/Schema.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kBaseItemChance = 30;

struct MaterialAmount {
  float min, max;
  float perLeagueBonus;
};
constexpr PerMaterial<MaterialAmount> kMaterialAmounts = {{80, 120, 7}, {60, 100, 6}, {40, 80, 5}, {20, 40, 4},
                                                          {10, 20, 3},  {5, 10, 2},   {3, 5, 1}};

float ResearchedWeight(float weight, const std::vector<const ScienceSetting*>& sciences) {
  float factor = 1;
  for (const ScienceSetting* science : sciences) factor += DataManager::instance->ScienceValue(*science) - 1;
  return RoundToInt(factor * weight);
}

ResourceType DrawItemType() {
  using enum ResourceType;
  const Settings& settings = *DataManager::setting;
  const std::array types = {coin, talant_medal, drawing, science_book, energy_potion};
  const std::array<float, 5> weights = {15, ResearchedWeight(20, settings.talantMedalChanceSciences),
                                        ResearchedWeight(20, settings.drawingChanceSciences), 10, 10};
  const int drawn = GetRandomWeightedIndex(weights);
  return drawn < 0 ? types.back() : types[drawn];
}

// Of the drawn quality or, failing that, of the nearest that has one.
const VolumeSetting& DrawVolume(const CompanyLeagueData& league) {
  const int quality = GetRandomWeightedIndex(league.rewardItemQualityProbability);
  const auto distance = [&](const VolumeSetting* volume) { return std::abs(volume->volumeQuality - quality); };
  std::vector<const VolumeSetting*> volumes = DataManager::setting->volumeSettings;
  const int nearest = distance(std::ranges::min(volumes, {}, distance));
  if (nearest != 0) Log::Error("error");
  std::erase_if(volumes, [&](const VolumeSetting* volume) { return distance(volume) != nearest; });
  return *Random::Pick(volumes);
}

int RewardAmount(ResourceType type, const CompanyLeagueData& league) {
  if (!IsMaterial(type)) return type == ResourceType::energy_potion ? 1 : Random::Range(1, 3);
  const MaterialAmount& amount = kMaterialAmounts[type];
  return RoundToInt(Random::Range(amount.min, amount.max) + league.waveRewardChanceBonus * amount.perLeagueBonus);
}

Resource RollSlot(const CompanyLeagueData& league) {
  const float itemChance = ChestRewardGenerator::ItemChance(league);
  const std::array odds = {100 - itemChance, itemChance};
  const ResourceType type = GetRandomWeightedIndex(odds) == 0 ? Random::Pick(kMaterials) : DrawItemType();
  if (type == ResourceType::science_book) {
    const VolumeSetting& volume = DrawVolume(league);
    Log::Info("Slot = {} '{}' x1", EnumName(type), Localize("BookScience", volume.itemName_key));
    return Resource().Add(type, 1, volume.itemIndex);
  }
  const int amount = RewardAmount(type, league);
  Log::Info("Slot = {} x{}", EnumName(type), amount);
  return Resource().Add(type, amount);
}

std::string WithFigure(const char* key, const std::string& figure) {
  return Localize("Modals", key) + " <color='#DED583'>" + figure + "</color>";
}

}  // namespace

void ChestRewardGenerator::GetChestReward(const ChestRewardSetting& setting) {
  GiveRewardManager::instance->GiveReward(Roll(setting));
}

std::vector<Resource> ChestRewardGenerator::Roll(const ChestRewardSetting& setting) {
  std::vector<Resource> slots(SlotCount(setting));
  for (Resource& slot : slots) slot = RollSlot(League(setting));
  return slots;
}

int ChestRewardGenerator::SlotCount(const ChestRewardSetting& setting) { return setting.slotAmount + 1; }

const CompanyLeagueData& ChestRewardGenerator::League(const ChestRewardSetting& setting) {
  const int index = std::max(DataManager::instance->curCompanyLeagueIndex, setting.minLeague);
  return DataManager::setting->companyLeagueDatas.at(index);
}

float ChestRewardGenerator::ItemChance(const CompanyLeagueData& league) {
  return kBaseItemChance + league.waveRewardChanceBonus;
}

void ChestDescriptionPopup::OnEnable() {
  const CompanyLeagueData& league = ChestRewardGenerator::League(*setting);
  const float itemChance = ChestRewardGenerator::ItemChance(league);
  titleText->text = Localize("Modals", setting->chestTitle_key);
  rewardNumberText->text = WithFigure("36", std::to_string(ChestRewardGenerator::SlotCount(*setting)));
  itemDropChanceText->text = WithFigure("37", FloatText(itemChance) + "%");

  activeBonusesTexts.at(0)->text = "・" + Localize("Titles", league.leagueName_key);
  for (std::size_t index = 0; index < sciences.size(); ++index) {
    const ScienceSetting& science = *sciences[index];
    Text& line = *activeBonusesTexts.at(index + 1);
    line.Owner().SetActive(DataManager::instance->Level(science) >= 0);
    line.text = "・" + Localize(science.NameCategory(), science.itemName_key);
  }

  const std::vector<float>& odds = league.rewardItemQualityProbability;
  for (std::size_t quality = 0; quality < rarityChancesTexts.size(); ++quality) {
    rarityChancesTexts[quality]->text = FloatText(itemChance != 0 && quality < odds.size() ? odds[quality] : 0) + "%";
  }
}

}  // namespace wk
