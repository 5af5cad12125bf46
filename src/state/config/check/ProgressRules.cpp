/*
 * Checks the settings behind a player's progress: leagues, resource bundles, chests, the reward
 * gallery and achievements. CheckProgress is the entry point and hands the longer parts to the
 * helpers before it. They read the settings and pass values with messages to one shared
 * ContentCheck, which also carries those settings. No result is tested here, so a failed rule does
 * not keep the later ones from running.
 */
#include "state/config/AchivementSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

template <class League>
void CheckLeagues(ContentCheck& check, const std::vector<League>& leagues, std::string_view name) {
  // The name labels the list itself, since the same template serves four league lists.
  check.Given(leagues, name);
  for (const League& league : leagues) {
    check.Text("Titles", league.leagueName_key);
    check.TextIfGiven("Titles", league.description_key);
    // Only league types derived from WarLeagueData have this rule compiled in, so the others need
    // no pointsToGet.
    if constexpr (std::derived_from<League, WarLeagueData>) {
      const bool first = &league == leagues.data();
      // The first league is singled out before the pointer steps back, so nothing ahead of the
      // vector is read. The rise is strict: 0, 100, 250 passes, while in 0, 100, 100 the third
      // league fails.
      check.That(first ? league.pointsToGet == 0 : league.pointsToGet > (&league - 1)->pointsToGet, league.pointsToGet,
                 "pointsToGet begins at 0 and rises");
    }
  }
}

void CheckAchievement(ContentCheck& check, const AchivementSetting& achievement) {
  check.Text("Achivement", achievement.nameIndex);
  check.Text("Achivement", achievement.descriptionIndex);
  // The type decides which reference must be filled in. A type without a case here gets only the
  // text and tier checks, so a new type that refers to something needs its own case.
  switch (achievement.achivementType) {
    using enum AchivementType;
    case kill: check.Given(achievement.enemiesToKill, "enemiesToKill"); break;
    case build_tower: check.Given(achievement.towersToBuild, "towersToBuild"); break;
    case up_tower: check.Given(achievement.towersToUp, "towersToUp"); break;
    case add_tower_skill: check.Given(achievement.towersToAddSkill, "towersToAddSkill"); break;
    case learn_science: check.Given(achievement.sciencesToLearn, "sciencesToLearn"); break;
    case use_spell: check.Given(achievement.spellToUse, "spellToUse"); break;
    // The condition is constantly false, so an achievement of this type is reported whatever else
    // it holds.
    case up_center_fortification: check.That(false, achievement.achivementType, "nothing counts this"); break;
    default: break;
  }
  check.Given(achievement.levelDatas, "levelDatas");
  for (const auto& tier : achievement.levelDatas) {
    check.Positive(tier.levelTarget, "levelTarget");
    check.Positive(tier.rewardAmount, "rewardAmount");
    // This compares by position in the enumeration: scroll and whatever follows it are refused.
    // Reordering ResourceType would change which rewards pass.
    check.That(tier.rewardType < ResourceType::scroll, tier.rewardType, "scrolls and artifacts have no use in play");
    if (tier.rewardType == ResourceType::science_book) check.Given(tier.volumeSetting, "volumeSetting");
  }
}

void CheckGallery(ContentCheck& check) {
  // Starting at -1 lets the first threshold be 0 but not negative.
  int previous = -1;
  for (const RewardGallery_RewardData& level : check.settings.rewardDatas) {
    check.That(level.experienceTrashold > previous, level.experienceTrashold, "experienceTrashold must rise");
    // The value is taken over even after a fault, so the next level is compared with its direct
    // neighbour. In 0, 50, 20, 30 only the 20 is reported.
    previous = level.experienceTrashold;
    check.Given(level.itemDatas, "itemDatas");
    for (const RewardGallery_ItemData& item : level.itemDatas) {
      // Gallery items state their type in a different form, so it is converted before it can be
      // compared with ResourceType.
      const ResourceType type = ToResourceType(item.gameItemType);
      check.Positive(item.count, "count");
      check.That(type < ResourceType::scroll, item.gameItemType, "scrolls and artifacts have no use in play");
      // volumeIndex matters only for science books. For other types the first half is already true
      // and no volume is looked up.
      check.That(type != ResourceType::science_book || check.settings.Volume(item.volumeIndex), item,
                 "there is no such volume");
    }
  }
}

}  // namespace

void CheckProgress(ContentCheck& check) {
  const Settings& settings = check.settings;
  check.Positive(settings.newAccount.energyCap, "energyCap");
  check.Given(settings.seasonDatas, "seasonDatas");
  CheckLeagues(check, settings.companyLeagueDatas, "companyLeagueDatas");
  CheckLeagues(check, settings.warLeagueDatas, "warLeagueDatas");
  CheckLeagues(check, settings.buildLeagueDatas, "buildLeagueDatas");
  CheckLeagues(check, settings.scienceLeagueDatas, "scienceLeagueDatas");
  for (const CompanyLeagueData& league : settings.companyLeagueDatas) {
    const auto& weights = league.rewardItemQualityProbability;
    // The list must have exactly one entry for each quality; a longer list fails just as a shorter
    // one does.
    check.That(weights.size() == kVolumeQualityCount, weights, "each volume quality needs a weight");
  }

  // The list holds pointers, so the bundles are checked in place and not copied.
  for (const Resource* bundle : {&settings.startGameResources, &settings.testerStartGameResources,
                                 &settings.startMissionResources, &settings.testerStartMissionResources}) {
    check.Bundle(*bundle);
  }
  for (const Resource& bundle : settings.possibleRewardList) check.Bundle(bundle);
  // An empty list is accepted as well as a pair, but one chest or three are not.
  check.That(settings.chestSetting.empty() || settings.chestSetting.size() == 2, settings.chestSetting,
             "there are two chests: the ordinary one and the premium one");
  for (const ChestRewardSetting& chest : settings.chestSetting) {
    check.Text("Modals", chest.chestTitle_key);
    check.Positive(chest.slotAmount, "slotAmount");
    // minLeague is a position in companyLeagueDatas: with five leagues the upper bound is 4. The
    // signed size makes the bound -1 for an empty list, where an unsigned one would wrap to a huge
    // number.
    check.Within(chest.minLeague, 0, std::ssize(settings.companyLeagueDatas) - 1, "minLeague");
  }
  CheckGallery(check);

  check.Unique(settings.achivementSetting, &AchivementSetting::index, "index");
  for (const AchivementSetting* achievement : settings.achivementSetting) CheckAchievement(check, *achievement);
}

}  // namespace wk
