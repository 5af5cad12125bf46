/*
 * Fills a league's card from the settings and the player's standing, and lets cards fold one
 * another through a shared static signal. Selecting a card raises the signal, which folds the
 * listening cards, its own included, and then unfolds that card unless it was open before. The
 * figures are read again only when the card is enabled.
 */
#include "campaign/CampanyLeagueDescription.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// By quality, from 0 up. A league that lists more than four qualities makes at() throw in
// UpdateItem.
constexpr std::array kQualityColors = {"51CD4D", "2D9CDB", "9B51E0", "F2994A"};
constexpr Color kOwnLeagueColor{0.95f, 0.79f, 0.3f};

std::string Percent(const char* color, float value) {
  return fmt::format("<color='#{}'>{}%</color>", color, FloatText(value));
}

std::string ChanceLine(const char* key, float chance) {
  return Localize("ScrollPanel", key) + " " + Percent("564627", RoundToInt(chance)) + "\n";
}

}  // namespace

void CampanyLeagueDescription::OnEnable() {
  Listen(OnSelectItem, &CampanyLeagueDescription::CloseFullDescription);
  // SelectItem toggles, so a card that was left open has to be folded first or the call below
  // would close it.
  CloseFullDescription();
  UpdateItem();
  // A card whose threshold is met folds those opened before it, so of several enabled in turn the
  // last that qualifies stays open.
  if (DataManager::setting->companyLeagueDatas.at(leagueIndex).pointsToGet <= DataManager::instance->companyPoints) {
    SelectItem();
  }
}

void CampanyLeagueDescription::SelectItem() {
  // Must be read before the signal, which folds this card too. Read later it would be false, and a
  // second tap could not fold the card.
  const bool wasShown = fullDescriptionObj->ActiveSelf();
  OnSelectItem.Raise();
  fullDescriptionObj->SetActive(!wasShown);
}

void CampanyLeagueDescription::CloseFullDescription() { fullDescriptionObj->SetActive(false); }

void CampanyLeagueDescription::UpdateItem() {
  const DataManager& data = *DataManager::instance;
  const CompanyLeagueData& league = DataManager::setting->companyLeagueDatas.at(leagueIndex);
  const bool own = leagueIndex == data.curCompanyLeagueIndex;
  titleText->text = Localize("Titles", league.leagueName_key);
  titleIcon->sprite = league.icon;
  titleIcon->color = Color().WithAlpha(data.curCompanyLeagueIndex < leagueIndex ? 0.25f : 1);
  // The player's own league shows the points held, the others their threshold, with a negative one
  // shown as 0.
  expText->text = own ? std::to_string(data.companyPoints) : FloatText(std::max(league.pointsToGet, 0.f));
  expIcon->color = own ? kOwnLeagueColor : Color();

  // A bonus of 5 gives 15% on the first line and 25% on the second.
  std::string text = ChanceLine("9", league.waveRewardChanceBonus + 10) +
                     ChanceLine("11", league.waveRewardChanceBonus + 20) + Localize("ScrollPanel", "12");
  const std::vector<float>& weights = league.rewardItemQualityProbability;
  for (std::size_t quality = 0; quality < weights.size(); ++quality) {
    text += (quality > 0 ? ", " : "") + Percent(kQualityColors.at(quality), weights[quality]);
  }
  descriptionText->text = text;
}

}  // namespace wk
