/*
 * Builds one row per objective of the mission and keeps the rows, the header and the weather
 * button in step with the battle. SetupTargets makes the rows from the mission's settings; after
 * that the UpdatePanel overloads reword them from the counters in MissionManager. The panel keeps
 * no record of its own of what is done: a row counts as met once its setting is gone from
 * MissionManager's list of open targets. That list must therefore be filled before the rows are
 * first updated.
 */
#include "battle/flow/ObjectivesPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "battle/flow/ObjectiveItem.h"
#include "battle/flow/PopupManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

// An objective that has been met stays at its goal, even when the towers that met it are pulled down.
std::string Describe(const TargetSetting& target, bool met) {
  const MissionManager& mission = *MissionManager::instance;
  // The count shown is capped at the goal, and a met objective shows the goal whatever the counter
  // says now. With a goal of 3, a count of 5 reads 3/3; a met row whose towers have dropped to 2
  // still reads 3/3.
  const auto progress = [met](float done, float goal) {
    return fmt::format(": <color='FFF4DF'>{}/{}</color>", FloatText(met ? goal : std::min(done, goal)),
                       FloatText(goal));
  };
  switch (target.targetType) {
    case TargetType::kill_waves: return ObjectiveWord("6") + progress(mission.wave, target.wavesToWin);
    case TargetType::survive_time:
      return fmt::format("{} {}\u00A0{}", ObjectiveWord("7"), target.secondsToSurvive, ObjectiveWord("8")) +
             progress(mission.curSeconds, target.secondsToSurvive);
    case TargetType::build:
      return ObjectiveGoal(target) + progress(mission.TowersMeeting(target.buildTarget), target.buildTarget.count);
    case TargetType::get_skill:
      return ObjectiveGoal(target) +
             progress(mission.TowersMeeting(target.getSkillTarget), target.getSkillTarget.towerCount);
    case TargetType::kill_enemies: return ObjectiveGoal(target) + progress(mission.enemiesKilled, target.enemiesToWin);
    case TargetType::kill_enemies_type:
      return ObjectiveGoal(target) +
             progress(mission.KilledOfKind(*target.enemieTypeTarget.setting), target.enemieTypeTarget.count);
    case TargetType::resource_grab: {
      // The row follows one material, the same one that ObjectiveGoal names, though the objective
      // itself is met only when every material reaches its goal. Gold stands in when none is asked
      // for, so that there is still a valid index.
      const ResourceType material = FirstMaterial(target.resourceToWin).value_or(ResourceType::gold);
      return ObjectiveGoal(target) + progress(mission.missionResources[material], target.resourceToWin[material]);
    }
    // A clock's time, worded as on the mission's card, and not in the survival row's seconds.
    case TargetType::timer_to_complete_mission: return ObjectiveGoal(target);
  }
  return {};
}

}  // namespace

void ObjectivesPanel::OnEnable() {
  // The texts are stored already localized, so a change of language has to word all the rows and
  // the header again.
  Listen(LocalizationManager::OnLocalizationChanged, [this] { UpdatePanel(); });
}

// Rows are appended without clearing the old ones, so this is meant to run once for each panel.
void ObjectivesPanel::SetupTargets() {
  const MissionSetting& mission = CurrentMission();
  for (const TargetSetting& target : mission.targets) {
    ObjectiveItem& item = itemPref.Instantiate<ObjectiveItem>(*targetParent);
    // UpdateItem compares and describes this copy, so it has to be in place before the UpdatePanel
    // below.
    item.targetSetting = target;
    item.icon->sprite = DataManager::setting->targetIconData[target.targetType].icon;
    items.push_back(item);
  }
  UpdatePanel();

  // A mission without weather has an empty list, and front() would then be invalid. Hiding the
  // button also keeps ShowWeatherPopup, which reads the first entry, from being reached through
  // it.
  weatherButton->SetActive(!mission.globalModSetting.empty());
  if (weatherButton->ActiveSelf()) weatherIcon->sprite = mission.globalModSetting.front()->icon;
}

void ObjectivesPanel::UpdatePanel() {
  for (const auto& item : items) UpdateItem(*item);
  UpdateHeader();
}

void ObjectivesPanel::UpdatePanel(TargetType type) {
  // Called on each change of progress, so a hidden panel skips the work. The overload without a
  // type has no such test.
  if (!Owner().ActiveInHierarchy()) return;
  for (const auto& item : items) {
    if (item->targetSetting.targetType == type) UpdateItem(*item);
  }
  UpdateHeader();
}

void ObjectivesPanel::UpdateHeader() {
  const MissionSetting& mission = CurrentMission();
  title->text = Localize(mission.missionLocalizeCategory, mission.missionName_key);
  // The total comes from the mission's settings, which keep closed objectives, and the open ones
  // from the live list: 3 in all with 1 still open reads 2/3.
  const std::size_t total = mission.targets.size(), open = MissionManager::instance->targets.size();
  if (targetCount)
    targetCount->text = fmt::format("{}: {}/{}", Localize("MainMenuInterface", "7"), total - open, total);
}

void ObjectivesPanel::UpdateItem(ObjectiveItem& item) {
  // Objectives are matched by value, so two equal ones share their state: both rows turn to met
  // when the last copy leaves the open list.
  item.SetComplete(std::ranges::count(MissionManager::instance->targets, item.targetSetting) == 0);
  item.SetTexts(Describe(item.targetSetting, item.complete));
}

void ObjectivesPanel::ShowPanel(bool /*show*/, bool /*rebuild*/) { PopupManager::instance->ShowPopupBack(false); }

void ObjectivesPanel::ShowWeatherPopup() {
  PopupManager::instance->ShowWeatherPopup(*CurrentMission().globalModSetting.at(0));
}

}  // namespace wk
