/*
 * Lays out an enemy's description from top to bottom: portrait and names, the rank's tooltip, a
 * text, four figures and the abilities. AddMobDescription puts a MobDescriptionPopup on the column
 * and gives it the widgets that change with the enemy, while fixed icons and captions are set
 * here. The number of abilities is not known yet, so the popup gets BuildAbility as the builder of
 * one entry.
 */
#include "scenes/MobDescription.h"

#include "castle/MobDescriptionPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Readouts.h"

namespace wk {
namespace {

void BuildAbility(Object& object) {
  const Node strip = AddStrip(Node(object).Row()).Grow().Column(2);
  MobAbilityDescItem& item = object.Add<MobAbilityDescItem>();
  item.title = AddLabel(strip, {}, Style::name).Aligned(Align::left).Tint(Palette::highlight);
  item.description = AddLabel(strip).Aligned(Align::left);
}

// Returns the number's label and not the well around it, since the icon and the caption are
// already final and the popup has only the number to write.
Node AddFigure(Node row, Sprite icon, const char* key) {
  const Node well = AddWell(row).Named(key).Grow().Row(8).Pad({14, 6});
  AddIcon(well, icon, 46);
  AddLabel(well, {"Hud", key}, Style::note).Wrap(false).Aligned(Align::left).Grow();
  return AddLabel(well, {}, Style::number).Named("Figure");
}

}  // namespace

MobDescriptionPopup& AddMobDescription(Node column) {
  MobDescriptionPopup& view = column.Add<MobDescriptionPopup>();
  const Node header = AddRow(column, 20, Align::left);
  const Node portrait = AddCell(header, {}, Palette::completed, {}, 148);
  // The cell already has a child named "Icon", which is looked up here and not added again.
  view.mobIcon = portrait["Icon"].Fill(10);
  view.elementIcon = AddIcon(portrait, {}, 56).At(Align::bottom_right, {14, -10});

  const Node names = AddColumn(header, 4, Align::left).Grow();
  view.mobName = AddLabel(names, {}, Style::button).Named("MobName").FontSize(42).Aligned(Align::left);
  const Node rank = AddRow(names, 12, Align::left);
  view.rankName = AddLabel(rank, {}, Style::heading);
  const Node info = AddIconButton(rank, "icons/info", 48).Named("RankInfo");
  view.rankInfoButton = info;
  const Node tooltip = AddTooltip(column).Named("RankTooltip");
  view.rankTooltip = tooltip;
  view.rankDescription = AddLabel(tooltip);
  // The tooltip is captured by value, since the local is gone by the time of a click. Each click
  // flips it between shown and hidden.
  info.OnClick([tooltip] { tooltip->SetActive(!tooltip->ActiveSelf()); });

  view.about = AddLabel(column, {}, Style::note).Aligned(Align::left);
  const Node body = AddRow(column, 10), rewards = AddRow(column, 10);
  view.health = AddFigure(body, "icons/heart", "health");
  view.moveSpeed = AddFigure(body, "icons/walk", "speed");
  view.goldReward = AddFigure(rewards, "icons/gold", "gold");
  view.expReward = AddFigure(rewards, "icons/experience", "experience");
  AddBasis(column, "before_difficulty_weather_surges");
  view.abilityParent = AddColumn(column, 8).Named("Abilities");
  view.abilityPref = {"Ability", BuildAbility};
  return view;
}

}  // namespace wk
