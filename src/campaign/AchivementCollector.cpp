/*
 * Gathers play events in `counters_` and later moves them into the achievement records. During a
 * battle the handlers only raise tallies; CheckAchivementAdd does the transfer, once the player is
 * logged in and in the main menu, and then clears all the counters. It is tried at each scene
 * load, login, finished study and counted payment. Studies that ended while the game was closed
 * are found at login by comparing levels with records, and join the same counters.
 */
#include "campaign/AchivementCollector.h"

#include "battle/flow/Spell.h"
#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "campaign/Achievements.h"
#include "campaign/AchivementManager.h"
#include "engine/core/Log.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/SceneLoader.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

// Amounts are rounded to whole numbers, and negative ones count as 0. The loop relies on
// science_book being the highest resource number: a type numbered above it would not be counted.
void Count(std::map<ResourceType, int>& tally, const Resource& bundle) {
  for (int number = 0; number <= static_cast<int>(ResourceType::science_book); ++number) {
    const auto type = static_cast<ResourceType>(number);
    AddSaturating(tally[type], std::max(RoundToInt(bundle.Amount(type)), 0));
  }
}

// Each finished level of a study is one count, the first level being 0.
int FinishedLevels(const ScienceSetting& science) { return std::max(DataManager::instance->Level(science) + 1, 0); }

// As many as a record holds once every finished study has been counted for it.
int FinishedStudies(const AchivementSetting& setting) {
  int sum = 0;
  // Volumes and other studies are kept apart by `isVolumeScience`. A learn_science achievement
  // looks at its own list, while the other branch takes each volume in the catalog.
  if (setting.achivementType == AchivementType::learn_science) {
    for (const ScienceSetting* science : setting.sciencesToLearn) {
      if (!science->isVolumeScience) sum += FinishedLevels(*science);
    }
  } else {
    for (const ScienceSetting* science : DataManager::setting->catalog.All<ScienceSetting>()) {
      if (science->isVolumeScience) sum += FinishedLevels(*science);
    }
  }
  return sum;
}

template <class Kind, class Name>
int SumOver(const std::vector<const Kind*>& filter, Name name, std::map<std::string, int>& tally) {
  int sum = 0;
  // A kind without a tally yet is entered with 0, and a kind that the filter lists twice is
  // counted twice.
  for (const Kind* kind : filter) AddSaturating(sum, tally[kind->*name]);
  return sum;
}

}  // namespace

void AchivementCollector::OnEnable() {
  Listen(EventManager::OnSceneLoaded, &AchivementCollector::CheckAchivementAdd);
  Listen(EventManager::OnLoggedIn, &AchivementCollector::CountStudiesFinishedAway);
  Listen(EventManager::OnEnemyDeath, &AchivementCollector::AddKill);
  Listen(EventManager::OnCrit, &AchivementCollector::AddCrit);
  Listen(EventManager::OnBurn, &AchivementCollector::AddBurn);
  Listen(EventManager::OnSick, &AchivementCollector::AddSick);
  Listen(EventManager::OnKillContrElement, &AchivementCollector::AddContrElementKill);
  Listen(EventManager::OnBuildTower, &AchivementCollector::AddBuildTower);
  Listen(EventManager::OnUpTower, &AchivementCollector::AddUpTower);
  Listen(EventManager::OnTowerAddSkill, &AchivementCollector::AddTowerSkill);
  Listen(EventManager::OnRemoveTower, &AchivementCollector::AddDemolish);
  Listen(EventManager::OnUseSpell, &AchivementCollector::AddUseSpell);
}

void AchivementCollector::AddKill(const Enemy& enemy) { ++counters_.killedCounterDict[enemy.setting->prefab]; }
void AchivementCollector::AddBuildTower(const Tower& tower) {
  ++counters_.buildTowerCounterDict[tower.setting->prefab];
}
void AchivementCollector::AddUpTower(const Tower& tower) { ++counters_.upTowerCounterDict[tower.setting->prefab]; }
void AchivementCollector::AddTowerSkill(const Tower& tower) {
  ++counters_.addTowerSkillCounterDict[tower.setting->prefab];
}
void AchivementCollector::AddUseSpell(const Spell& spell) {
  ++counters_.usedSpellsConterDict[spell.setting->spellName_key];
}

void AchivementCollector::AddMineResource(const Resource& resource) { Count(counters_.mineCounterDict, resource); }

void AchivementCollector::AddUseResource(const Resource& resource) {
  // This is a test of the whole price: once it holds either of the two, its other resources are
  // counted as well.
  if (resource.drawing == 0 && resource.talantMedal == 0) return;
  Count(counters_.useResourceCounterDict, resource);
  CheckAchivementAdd();
}

void AchivementCollector::CheckLearnedScience(const ScienceSetting& setting) {
  if (setting.isVolumeScience) {
    AddLearnedVolume();
  } else {
    // A set, so a study is held once however often it is reported before the counters are cleared.
    counters_.learnedScienceCounterList.insert(&setting);
  }
  CheckAchivementAdd();
}

// A study that ends in play is counted as it ends, and is then part of the backend's count or waits in the counters, so
// it is never counted here as well. Whatever the counts lack is made up, at whichever login first sees it.
void AchivementCollector::CountStudiesFinishedAway() {
  for (const AchivementSetting* setting : DataManager::setting->achivementSetting) {
    const AchivementType type = setting->achivementType;
    if (type != AchivementType::learn_science && type != AchivementType::learn_volume) continue;
    // Addition covers what already waits in the counters, including an earlier run of this method.
    // With 7 finished, 4 on record and 1 waiting, 2 are missing; if a second login comes before
    // the transfer, 7 - 4 - 3 leaves 0, and nothing is counted twice.
    const int missing = FinishedStudies(*setting) - AchivementRecord(*setting).count - Addition(*setting);
    if (missing > 0) AddSaturating(counters_.finishedAwayCounterDict[setting], missing);
  }
  CheckAchivementAdd();
}

void AchivementCollector::CheckAchivementAdd() {
  LoginManager& login = *LoginManager::instance;
  // Returning here keeps the counters whole, so a later call picks up the same counts.
  if (!login.loggedIn || !SceneLoader::InMainMenu()) return;
  Log::Info("Check Achivement add");
  for (const AchivementSetting* setting : DataManager::setting->achivementSetting) {
    const int addition = Addition(*setting);
    if (addition <= 0) continue;
    // Taken before the count grows, to tell below whether this addition reached a new tier.
    const int reachedBefore = AchivementCurLevel(*setting);
    AddSaturating(AchivementRecord(*setting).count, addition);
    // Posts the increase and not the new total, so each addition must be sent just once.
    login.SendWebRequest(login.addAchivementValueLink, GetInfoP2_small{login.PlayerId(), setting->index, addition});
    if (AchivementCurLevel(*setting) == reachedBefore) continue;
    // In English whatever the player's language, so that one achievement has one name in the
    // analytics.
    const std::string name = LocalizationManager::Localize("Achivement", setting->nameIndex, "en");
    AnalyticsManager::instance->SendEvent("Collect achivement '" + name + "'");
  }
  // Cleared only after the loop, because several achievements may draw on the same tally. Counts
  // that no achievement asked for go too.
  counters_ = {};
  if (CanGetAchivementChecker::instance) CanGetAchivementChecker::instance->Check();
}

int AchivementCollector::Addition(const AchivementSetting& setting) {
  const auto away = counters_.finishedAwayCounterDict.find(&setting);
  // What was seen in play and what ended away are kept apart, and are added up only here.
  int addition = Counted(setting);
  if (away != counters_.finishedAwayCounterDict.end()) AddSaturating(addition, away->second);
  return addition;
}

int AchivementCollector::Counted(const AchivementSetting& setting) {
  switch (setting.achivementType) {
    using enum AchivementType;
    case kill: return SumOver(setting.enemiesToKill, &EnemySetting::prefab, counters_.killedCounterDict);
    case build_tower: return SumOver(setting.towersToBuild, &TowerSetting::prefab, counters_.buildTowerCounterDict);
    case up_tower: return SumOver(setting.towersToUp, &TowerSetting::prefab, counters_.upTowerCounterDict);
    case add_tower_skill:
      return SumOver(setting.towersToAddSkill, &TowerSetting::prefab, counters_.addTowerSkillCounterDict);
    case use_spell: return SumOver(setting.spellToUse, &SpellSetting::spellName_key, counters_.usedSpellsConterDict);
    case mine: return counters_.mineCounterDict[setting.resourceToMine];
    case use_resource: return counters_.useResourceCounterDict[setting.resourceToUse];
    case learn_science:
      // Counts the studies on the achievement's list that were reported, so others in the set have
      // no effect on it.
      return std::ranges::count_if(setting.sciencesToLearn, [&](const ScienceSetting* science) {
        return counters_.learnedScienceCounterList.contains(science);
      });
    // Types without a filter, such as crit, burn or learn_volume, have a plain number under their
    // own type.
    default: return counters_.happenings[setting.achivementType];
  }
}

}  // namespace wk
