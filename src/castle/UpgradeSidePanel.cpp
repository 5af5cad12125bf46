/*
 * Fills the side panel for a building or a science through one set of templates. Each public Show
 * supplies the localization keys, and ShowAll draws the levels, conditions, price, time and button
 * from them; overloads such as Description, ConditionText and NameOf cover the remaining
 * differences. The panel neither remembers the setting nor listens for changes, so it has to be
 * shown again when a level, a state or the resources change.
 */
#include "castle/UpgradeSidePanel.h"

#include <fmt/format.h>

#include "castle/UpgradeTile.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/PriceRow.h"

namespace wk {
namespace {

// An empty key gives an empty text, which makes ShowLevels hide that level.
std::string Description(const BuildScienceSetting& building, int level) {
  const std::string& key = building.buildScienceLevels.at(level).levelDescription_key;
  return key.empty() ? "" : Localize("Buildings", key);
}

std::string Description(const ScienceSetting& science, int level) {
  const float percent = RoundToInt((science.buildScienceLevels.at(level).value - 1) * 1000) / 10.f;
  return fmt::format("{} {}%", Localize("Academy", science.itemBonusName), FloatText(percent));
}

// Levels count from 0 in the data and from 1 on screen, so a required level of 2 reads as 3.
std::string ConditionText(const std::string& name, const std::string& levelWord, int level) {
  return fmt::format(" • {} {}{}", name, levelWord, level + 1);
}

std::string ConditionText(const BuildScienceCondition& condition) {
  return ConditionText(NameOf(*condition.conditionBuilding), Localize("CityHall", "15"),
                       condition.conditionBuildingLevel);
}

std::string ConditionText(const ScienceCondition& condition) {
  return ConditionText(NameOf(*condition.conditionScience), Localize("GameplayUI", "37"),
                       condition.conditionScienceLevel);
}

// Emptiness is tested before the move, after which the string's contents can no longer be relied
// on.
void ShowUnlessEmpty(Text& label, std::string text) {
  label.Owner().SetActive(!text.empty());
  label.text = std::move(text);
}

}  // namespace

// The keys of a window's texts.
struct UpgradeSidePanel::Wording {
  // The localization category in which the other keys are looked up.
  const char* category;
  const char* level;
  const char *working, *finished, *pending;  // the status line
  const char *begin, *carryOn, *done;        // the button
  std::array<const char*, 4> timeUnits;
};

void UpgradeSidePanel::ShowLevels(const auto& setting, const Wording& wording) {
  // The description decides for both lines: without one, the title is hidden as well.
  const auto show = [&](const LevelLines& lines, int level, bool wanted) {
    const std::string description = wanted ? Description(setting, level) : "";
    const std::string title = Localize(wording.category, wording.level) + std::to_string(level + 1);
    ShowUnlessEmpty(*lines.title, description.empty() ? "" : title);
    ShowUnlessEmpty(*lines.description, description);
  };
  const int target = TargetLevel(setting);
  // Before the first level is done, Level is negative. At -1 with target 0 the clamp gives 0, so
  // the first level stands in the current lines and the next ones stay hidden. At 1 with target 2,
  // both are shown. The clamp needs a target of at least 0.
  const int shown = std::clamp(DataManager::instance->Level(setting), 0, target);
  show(current, shown, true);
  show(next, target, target > shown);
  // Reads the flag that the call for the next level has just set, so it must come after it.
  arrow->SetActive(next.title->Owner().ActiveSelf());
}

void UpgradeSidePanel::ShowConditions(const auto& setting, bool pending) {
  const auto& conditions = setting.buildScienceLevels[TargetLevel(setting)].conditions;
  // Walks the rows and not the conditions, so that rows left over from a setting with more
  // conditions are hidden. Conditions beyond the last row are not shown.
  for (std::size_t index = 0; index < buildingConditions.size(); ++index) {
    Text& row = *buildingConditions[index];
    const bool shown = pending && index < conditions.size();
    ShowUnlessEmpty(row, shown ? ConditionText(conditions[index]) : "");
    if (shown) row.color = IsMet(conditions[index]) ? textGreenColor : textRedColor;
  }
}

void UpgradeSidePanel::ShowAll(const auto& setting, const Wording& wording) {
  const auto say = [&](const char* key) { return Localize(wording.category, key); };
  const DataManager& data = *DataManager::instance;
  const UpgradeState state = UpgradeStateOf(setting);
  const bool working = state == UpgradeState::Building;
  const bool finished = state == UpgradeState::Built;
  // Covers the states in which the upgrade cannot be started yet, so their conditions and price
  // are visible too.
  const bool pending = !working && !finished;

  icon->sprite = IconOf(setting);
  buildingNameText->text = NameOf(setting);
  ShowLevels(setting, wording);
  ShowConditions(setting, pending);
  conditionsTitle->text = say(working ? wording.working : finished ? wording.finished : wording.pending);
  conditionsTitle->color = working ? blueTextColor : finished ? orangeTextColor : whiteTextColor;

  for (const Handle<Object>& requirement : requirements) requirement->SetActive(pending);
  price->Show(UpgradePrice(setting), data.resources);
  const auto [days, hours, minutes, seconds] = wording.timeUnits;
  buildTime->text =
      CustomUtilies::DurationText(UpgradeDuration(setting, false), {say(days), say(hours), say(minutes), say(seconds)});

  SetUsable(*upButton, *upButtonGroup, CanStartUpgrade(setting));
  // Undoes just the fading, so it must follow SetUsable. Whether the button can be pressed remains
  // as CanStartUpgrade decided.
  if (finished) upButtonGroup->alpha = 1;
  upButtonImage->sprite = finished ? upButtonYellow : upButtonGreen;
  // Being finished outranks the level. Otherwise a negative level means that nothing has been
  // completed yet and picks the wording for a first start.
  upButtonText->text = say(finished ? wording.done : data.Level(setting) < 0 ? wording.begin : wording.carryOn);
}

void UpgradeSidePanel::Show(const BuildScienceSetting& building) {
  ShowAll(building, {.category = "CityHall",
                     .level = "15",
                     .working = "8",
                     .finished = "9",
                     .pending = "10",
                     .begin = "6",
                     .carryOn = "7",
                     .done = "5",
                     .timeUnits = {"11", "12", "13", "14"}});
}

// Here begin and carryOn share a key, so the button reads the same for the first level and for
// later ones.
void UpgradeSidePanel::Show(const ScienceSetting& science) {
  ShowAll(science, {.category = "Academy",
                    .level = "23",
                    .working = "24",
                    .finished = "25",
                    .pending = "26",
                    .begin = "16",
                    .carryOn = "16",
                    .done = "15",
                    .timeUnits = {"27", "28", "29", "30"}});
}

// Writes both values on each call, so a button faded earlier comes back to full strength.
void SetUsable(Button& button, CanvasGroup& group, bool usable) {
  button.interactable = usable;
  group.alpha = usable ? 1 : 0.3f;
}

}  // namespace wk
