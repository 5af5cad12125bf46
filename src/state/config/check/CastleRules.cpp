/*
 * Checks the castle's buildings, the sciences and the volumes that hold them, and blames whatever
 * breaks a rule while going on with the rest. CheckCastle first goes through the buildings level
 * by level, then the volumes, then each science. The same CheckCondition serves buildings and
 * sciences, since both keep their levels under one name. Index and name clashes are looked for
 * across whole lists, the other rules on one record or level at a time.
 */
#include <algorithm>

#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

// What the game's rules take for granted about particular buildings. Empty and zero mean anything.
struct KnownBuilding {
  // CheckKnownBuildings looks the building up by this number, and a row whose building is not in
  // the settings is passed over.
  int itemIndex;
  std::size_t levels = 0;
  std::string_view itemName;
  // Counted from 0. As zero stands for no demand, a row cannot ask for the first place.
  std::size_t position = 0;
};
constexpr KnownBuilding kKnownBuildings[] = {{.itemIndex = kBallistaWorkshopIndex, .position = 2},
                                             {.itemIndex = kMarketIndex, .levels = 5, .position = 11},
                                             {.itemIndex = kAcademyIndex, .levels = 4, .itemName = "Академия"},
                                             {.itemIndex = kMageGuildIndex, .levels = 5, .itemName = "Гильдия магов"}};

// Each demand of a row is tested by itself, so one building can earn up to three faults here.
void CheckKnownBuildings(ContentCheck& check) {
  const auto& listed = check.settings.buildScienceSettings;
  for (const KnownBuilding& known : kKnownBuildings) {
    const BuildScienceSetting* building = check.settings.Building(known.itemIndex);
    if (!building) continue;
    check.That(!known.levels || building->buildScienceLevels.size() == known.levels, building->buildScienceLevels,
               fmt::format("this building has {} levels", known.levels));
    // The plain itemName is compared, not the key of its translated text.
    check.That(known.itemName.empty() || building->itemName == known.itemName, building->itemName,
               fmt::format("this building's itemName is {}", known.itemName));
    // A list too short to have the position passes, and this is tested before the list is read:
    // with position 11 and 11 entries, 11 >= 11 ends the condition and listed[11] is not touched.
    check.That(!known.position || known.position >= listed.size() || listed[known.position] == building, listed,
               fmt::format("{} stands at position {}", building->id, known.position));
  }
  for (int index = kFirstShrineIndex; index <= kLastShrineIndex; ++index) {
    const BuildScienceSetting* shrine = check.settings.Building(index);
    if (!shrine) continue;
    const auto& levels = shrine->buildScienceLevels;
    // The size comes first in the condition, so both levels exist by the time their spells are
    // read.
    check.That(levels.size() == 2 && levels[0].spellToUnlock && levels[1].spellToUnlock, levels,
               "a shrine has two levels, each with a spell");
  }
}

// A condition on a level that does not exist could never be met.
template <class Record>
void CheckCondition(ContentCheck& check, const Record* const& record, const int& level) {
  // The record must be there before its levels can be counted. Both parameters are references to
  // the condition's own fields, so the blame falls on the condition and not on the record it
  // points to.
  if (check.Given(record, "the condition's subject")) {
    // A record with 4 levels allows 0 to 3. The signed size matters: an empty list gives the range
    // 0 to -1, which no level meets, where an unsigned size would wrap round to a huge limit.
    check.Within(level, 0, std::ssize(record->buildScienceLevels) - 1, "the condition's level");
  }
}

void CheckBuildingLevel(ContentCheck& check, const BuildScienceSetting& building, const BuildScienceLevel& level) {
  check.TextIfGiven("Buildings", level.levelDescription_key);
  check.Bundle(level.price);
  check.That(level.upTimeHours >= 0, level.upTimeHours, "upTimeHours must not be negative");
  for (const auto& condition : level.conditions)
    CheckCondition(check, condition.conditionBuilding, condition.conditionBuildingLevel);
  for (const ResourceType& card : level.resources) check.That(IsMaterial(card), card, "only materials are exchanged");
  // The indices point into the tower's list of skills, so they can be measured only where there is
  // a tower. With 3 skills, 0 to 2 pass.
  if (building.towerSetting) {
    for (const int& skill : level.skillIndex)
      check.Within(skill, 0, std::ssize(building.towerSetting->skill) - 1, "skillIndex");
  }
  // Takes the first unlock_spell item; further ones on the same level are not compared.
  const auto item =
      std::ranges::find(level.levelItemList, BuildScienceUpType::unlock_spell, &BuildScienceLevelItem::upType);
  // Works both ways: without such an item the expected spell is null, so a spell without an item
  // fails just as an item without its spell does.
  check.That(level.spellToUnlock == (item == level.levelItemList.end() ? nullptr : item->spell), level,
             "a level names its spell both in spellToUnlock and in an unlock_spell item");
}

void CheckBuildings(ContentCheck& check) {
  const auto buildings = check.settings.catalog.All<BuildScienceSetting>();
  check.Unique(buildings, &BuildScienceSetting::itemIndex, "itemIndex");
  for (const BuildScienceSetting* building : buildings) {
    // The buildings come from the catalog, so a count of 0 finds one that was left out of the list
    // and a count of 2 one that was entered twice.
    check.That(std::ranges::count(check.settings.buildScienceSettings, building) == 1, *building,
               "every building is listed once in buildScienceSettings");
    check.Text("Buildings", building->itemName_key);
    check.Within(building->itemIndex, 0, kLastShrineIndex, "itemIndex");
    check.Given(building->buildScienceLevels, "buildScienceLevels");
    // The lowest value, -1, stands before the first level, so a building with 4 levels may start
    // at -1 to 3.
    check.Within(building->startLevel, -1, std::ssize(building->buildScienceLevels) - 1, "startLevel");
    // Given stands in the condition so that a missing tower is blamed once and its fields are not
    // read through a null pointer.
    if (building->type == BuildScienceType::tower && check.Given(building->towerSetting, "towerSetting")) {
      check.That(building->towerSetting->buildScienceSetting == building, building->towerSetting,
                 "the tower must name this building as its buildScienceSetting");
    }
    // Narrows the range above, which would let -1 through.
    if (building->type == BuildScienceType::castle_health) {
      check.That(building->startLevel >= 0, building->startLevel, "a new account owns the wall");
    }
    for (const BuildScienceLevel& level : building->buildScienceLevels) CheckBuildingLevel(check, *building, level);
  }
  CheckKnownBuildings(check);
}

void CheckScience(ContentCheck& check, const ScienceSetting& science) {
  check.Text(science.NameCategory(), science.itemName_key);
  check.Text("Academy", science.itemBonusName);
  // The last index below the volumes' would travel to the backend as the first of theirs.
  check.That(science.isVolumeScience ? science.itemIndex >= kFirstVolumeScienceIndex
                                     : science.itemIndex >= 0 && science.itemIndex < kFirstVolumeScienceIndex - 1,
             science.itemIndex, "the academy's sciences are numbered from 0 to 998, those of volumes from 1000");
  for (const ScienceEffect& effect : science.scienceEffects) {
    check.That(effect.parameterType != ParameterType::area_damage && effect.parameterType != ParameterType::energy,
               effect, "research on this has no effect in play");
  }
  check.Given(science.buildScienceLevels, "buildScienceLevels");
  for (const ScienceLevel& level : science.buildScienceLevels) {
    check.Bundle(level.price);
    // The price is compared with a bundle that has only its own medals. A price of 5 medals and 10
    // gold differs from one of 5 medals and is blamed.
    check.That(level.price == Resource{.talantMedal = level.price.talantMedal}, level.price,
               "a study costs talent medals only");
    for (const auto& condition : level.conditions)
      CheckCondition(check, condition.conditionScience, condition.conditionScienceLevel);
  }
}

void CheckVolumes(ContentCheck& check) {
  const Settings& settings = check.settings;
  // The list is numbered from 1, so the volume at position 0 has itemIndex 1.
  check.Consecutive(settings.volumeSettings, &VolumeSetting::itemIndex, 1, "itemIndex");
  for (const VolumeSetting* volume : settings.volumeSettings) {
    check.Text("BookScience", volume->itemName_key);
    check.Text("BookScience", volume->itemDescription_key);
    check.Within(volume->volumeQuality, 0, kVolumeQualityCount - 1, "volumeQuality");
    check.Given(volume->volumeSkills, "volumeSkills");
    // The loop variable is a reference to the pointer inside the volume's list, so a fault is
    // placed at the volume's entry and not at the science.
    for (const ScienceSetting* const& science : volume->volumeSkills) {
      check.That(science->isVolumeScience, science, fmt::format("{} lacks isVolumeScience", science->id));
    }
  }
  for (const ScienceSetting* science : settings.manapulSciences) {
    for (const ScienceLevel& level : science->buildScienceLevels) {
      // A value of 0.05 passes, while 1 and 5 are blamed.
      check.That(level.value < 1, level.value, "the mana pool grows with values below 1");
    }
  }
}

}  // namespace

void CheckCastle(ContentCheck& check) {
  const Settings& settings = check.settings;
  CheckBuildings(check);
  CheckVolumes(check);

  const auto sciences = settings.catalog.All<ScienceSetting>();
  check.Unique(sciences, &ScienceSetting::itemIndex, "itemIndex");
  // Buildings and sciences share this one set, so a science may not carry a building's name
  // either. Buildings go in first, and a clash between the two is therefore blamed on the science.
  std::set<std::string> countdowns;
  const auto checkCountdown = [&](const std::string& name) {
    check.That(countdowns.insert(name).second, name, fmt::format("another countdown is named {} too", name));
  };
  for (const BuildScienceSetting* building : settings.catalog.All<BuildScienceSetting>())
    checkCountdown(building->itemName);
  for (const ScienceSetting* science : sciences) {
    CheckScience(check, *science);
    checkCountdown(science->itemName);
    // The sciences come from the catalog, and each must also be found by its index through the
    // settings.
    check.That(settings.Science(science->itemIndex), *science, "no volume holds this science");
  }
}

}  // namespace wk
