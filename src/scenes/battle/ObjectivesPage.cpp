/*
 * Builds the side panel's page of objectives: the mission's name, a count, a scrolled list with
 * the mission's story below the objectives, and buttons for the weather and the waves. The
 * ObjectivesPanel gets the empty labels, the parent for its rows and a template to make those rows
 * from. The story is the exception: it is taken from CurrentMission() during the build, so the
 * mission must be chosen before the HUD is made.
 */
#include "battle/flow/ObjectiveItem.h"
#include "battle/flow/ObjectivesPanel.h"
#include "scenes/battle/HudParts.h"
#include "state/MissionProgress.h"

namespace wk {
namespace {

// The template's body for one objective: it wires up an ObjectiveItem and leaves the icon and both
// texts empty.
void BuildObjective(Object& object) {
  const Node strip = AddStrip(Node(object).Row()).Grow().Row(10, Align::left).Pad({14, 14});
  ObjectiveItem& item = object.Add<ObjectiveItem>();
  item.icon = AddIcon(strip, {}, 56);
  const Node words = AddColumn(strip, 0).Grow();
  item.title = AddLabel(words, {}, Style::name).Aligned(Align::left).Tint(Palette::highlight);
  item.description = AddLabel(words, {}, Style::note).Named("Description").Aligned(Align::left);
  item.checkbox = AddIcon(strip, {}, 48).Named("Checkbox");
  // The order matters: off comes first, then on.
  item.checkboxSprite = {"ui/checkbox-off", "ui/checkbox-on"};
  item.colorText = true;
  item.normalColor = Palette::completed;
  item.greenColor = Palette::good;
}

}  // namespace

void BuildObjectivesPanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "ObjectivesPanel", {"Hud", "objectives"});
  // AddSidePage returns its pages hidden; this one is switched on as the page that the side panel
  // starts with.
  page.root->SetActive(true);
  ObjectivesPanel& panel = page.root.Add<ObjectivesPanel>();
  hud.ui.objectivePanel = panel;

  panel.title = AddLabel(page.body, {}, Style::heading).Named("MissionName").Wrap();
  panel.targetCount = AddLabel(page.body, {}, Style::label).Named("TargetCount");
  AddDivider(page.body);
  const Node list = AddPageList(page, 16);
  panel.targetParent = AddColumn(list, 8).Named("Objectives");
  const MissionSetting& mission = CurrentMission();
  AddLabel(AddColumn(list).Pad({10, 0}), {mission.missionLocalizeCategory, mission.missionDescription_key}, Style::note)
      .Named("Story");
  panel.itemPref = {"Objective", BuildObjective};

  const Node buttons = AddRow(page.body, 8);
  const Node weather = AddSmallButton(buttons, {"Hud", "weather"}, Face::secondary, "icons/weather-clear");
  panel.weatherButton = weather.Named("Weather").Width(kFit).Grow().OnClick(panel, &ObjectivesPanel::ShowWeatherPopup);
  panel.weatherIcon = weather["Icon"];
  const Node waves = AddSmallButton(buttons, {"Hud", "waves"}, Face::plain, "icons/skull").Named("ShowWaves");
  // The lambda binds the UIManager itself and not `hud`, which is only a parameter and may be gone
  // by the time of a click.
  waves.Width(kFit).Grow().OnClick(hud.ui, [&ui = hud.ui] { ui.ShowWavesInfo(true); });
}

}  // namespace wk
