/*
 * Turns an objective's settings into localized text and shows that text, with its open or met
 * look, on one item. ObjectiveTitle and ObjectiveGoal build the wording from numbered pieces that
 * ObjectiveWord looks up, and hold no state, so they can serve places without a battle. The item
 * does not judge progress: its owner fills targetSetting, then hands in the finished text through
 * SetTexts and the state through SetComplete.
 */
#include "battle/flow/ObjectiveItem.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

std::string NameOf(const TowerSetting& tower) { return Localize("Fortifications", tower.towerName_key); }

std::string ResourceGoal(const Resource& wanted) {
  const std::optional<ResourceType> material = FirstMaterial(wanted);
  // A goal that asks for no material is worded with a count of 0 and no name, because there is no
  // material to look up.
  if (!material) return ObjectiveWord("16") + "  ×\u00A00";
  const std::string name = Localize("Resources", DataManager::setting->resourceDatas[*material].resourceName_key);
  return fmt::format("{} {} ×\u00A0{}", ObjectiveWord("16"), name, FloatText(wanted[*material]));
}

}  // namespace

void ObjectiveItem::SetTexts(std::string text) {
  // The title is worded from targetSetting, so that has to be filled in before this call.
  if (title) title->text = ObjectiveTitle(targetSetting.targetType);
  description->text = std::move(text);
}

void ObjectiveItem::SetComplete(bool met) {
  complete = met;
  // The flag serves as the index: false picks sprite 0, the open one, and true picks sprite 1, the
  // met one.
  if (checkbox) checkbox->sprite = checkboxSprite[met];
  if (background) background->sprite = backSprite[met];
  if (colorText) description->color = met ? greenColor : normalColor;
}

std::string ObjectiveWord(const char* key) { return Localize("MissionObjectives", key); }

std::string ObjectiveTitle(TargetType type) {
  // Indexed by the numeric value of TargetType, so the keys must stay in the order of that enum. A
  // type added at its end needs a ninth key here, or at() throws. Some types share a title:
  // indexes 2 and 3 both give "2".
  constexpr std::array kKeys = {"0", "1", "2", "2", "3", "3", "4", "17"};
  return ObjectiveWord(kKeys.at(static_cast<std::size_t>(type)));
}

// A count stands after its noun, as "Storm Owl × 30", so that neither language has to make them agree. A no-break
// space keeps it on the line of its sign, and a time or a level on the line of its unit.
std::string ObjectiveGoal(const TargetSetting& target) {
  switch (target.targetType) {
    case TargetType::kill_waves: return fmt::format("{}: {}", ObjectiveWord("6"), target.wavesToWin);
    case TargetType::survive_time:
      return fmt::format("{} {}\u00A0{}", ObjectiveWord("7"), CustomUtilies::ClockText(target.secondsToSurvive),
                         ObjectiveWord("19"));
    case TargetType::build: {
      const BuildTarget& build = target.buildTarget;
      return fmt::format("{} {} ×\u00A0{} {}\u00A0{}", ObjectiveWord("9"), NameOf(*build.setting), build.count,
                         ObjectiveWord("10"), build.level);
    }
    case TargetType::get_skill: {
      const GetSkillTarget& skills = target.getSkillTarget;
      return fmt::format("{} {} ×\u00A0{}, {} х{} {}", ObjectiveWord("12"), NameOf(*skills.setting), skills.towerCount,
                         ObjectiveWord("11"), skills.skillCount, ObjectiveWord("13"));
    }
    case TargetType::kill_enemies:
      return fmt::format("{} {} ×\u00A0{}", ObjectiveWord("14"), ObjectiveWord("15"), target.enemiesToWin);
    case TargetType::kill_enemies_type: {
      const EnemiesTypeTarget& kills = target.enemieTypeTarget;
      return fmt::format("{} {} ×\u00A0{}", ObjectiveWord("14"), Localize("Mobs", kills.setting->enemyName_key),
                         kills.count);
    }
    case TargetType::resource_grab: return ResourceGoal(target.resourceToWin);
    // The time limit is read from secondsToSurvive, the same field that survive_time uses.
    case TargetType::timer_to_complete_mission:
      return fmt::format("{}: {}\u00A0{}", ObjectiveWord("18"), CustomUtilies::ClockText(target.secondsToSurvive),
                         ObjectiveWord("19"));
  }
  return {};
}

// The order of kMaterials decides, not the size of the amounts: if the first material asks for 5
// and the second for 100, the first is returned. Amounts of zero or less are passed over.
std::optional<ResourceType> FirstMaterial(const Resource& resource) {
  for (const ResourceType material : kMaterials) {
    if (resource[material] > 0) return material;
  }
  return std::nullopt;
}

}  // namespace wk
