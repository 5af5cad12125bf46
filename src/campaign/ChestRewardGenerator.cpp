/*
 * Rolls the contents of a chest and describes its odds in a popup. Both take the league from the
 * same function and go through Loot, so the text follows the odds that a roll uses. Roll only
 * builds the bundles; GetChestReward is the step that hands them to the reward panel.
 */
#include "campaign/ChestRewardGenerator.h"

#include "campaign/GiveRewardManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/Loot.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

std::string WithFigure(const char* key, const std::string& figure) {
  return Localize("Modals", key) + " <color='#DED583'>" + figure + "</color>";
}

}  // namespace

void ChestRewardGenerator::GetChestReward(const ChestRewardSetting& setting) {
  // The premium chest is known by its address, so callers must pass the entry of the settings
  // itself. A copy with equal values would count as ordinary.
  const bool premium = &setting == &DataManager::setting->chestSetting.at(kPremiumChest);
  GiveRewardManager::instance->GiveReward(Roll(setting), premium);
}

std::vector<Resource> ChestRewardGenerator::Roll(const ChestRewardSetting& setting) {
  std::vector<Resource> rewardList(SlotCount(setting));
  for (Resource& slot : rewardList) slot = Loot(League(setting)).RollSlot();
  return rewardList;
}

// A `slotAmount` of 2 makes three bundles.
int ChestRewardGenerator::SlotCount(const ChestRewardSetting& setting) { return setting.slotAmount + 1; }

int ChestRewardGenerator::RandomResourceIndex() { return Random::Range(0, kMaterialCount); }

const CompanyLeagueData& ChestRewardGenerator::League(const ChestRewardSetting& setting) {
  // For a chest with `minLeague` 3, a player in league 1 gets the odds of league 3, and one in
  // league 5 those of league 5.
  const int index = std::max(DataManager::instance->curCompanyLeagueIndex, setting.minLeague);
  return DataManager::setting->companyLeagueDatas.at(index);
}

void ChestDescriptionPopup::OnEnable() {
  const CompanyLeagueData& league = ChestRewardGenerator::League(*setting);
  const float itemChance = Loot(league).ItemChance();
  titleText->text = Localize("Modals", setting->chestTitle_key);
  rewardNumberText->text = WithFigure("36", std::to_string(ChestRewardGenerator::SlotCount(*setting)));
  itemDropChanceText->text = WithFigure("37", FloatText(itemChance) + "%");

  activeBonusesTexts.at(0)->text = "・" + Localize("Titles", league.leagueName_key);
  for (std::size_t index = 0; index < sciences.size(); ++index) {
    const ScienceSetting& science = *sciences[index];
    Text& line = *activeBonusesTexts.at(index + 1);
    // A science with a level below 0 has its line hidden; level 0 already counts.
    line.Owner().SetActive(DataManager::instance->Level(science) >= 0);
    line.text = "・" + Localize(science.NameCategory(), science.itemName_key);
  }

  const std::vector<float>& odds = league.rewardItemQualityProbability;
  for (std::size_t quality = 0; quality < rarityChancesTexts.size(); ++quality) {
    // Shows 0% for a rarity that the league does not list, and for all of them when no item can
    // drop.
    rarityChancesTexts[quality]->text = FloatText(itemChance != 0 && quality < odds.size() ? odds[quality] : 0) + "%";
  }
}

}  // namespace wk
