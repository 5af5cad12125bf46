/*
 * Builds the widgets of a mission card and hands them to the MissionDescription that fills them.
 * Each helper makes one section, row or cell and gives its component the nodes it needs.
 * AddMissionCard calls them for fixed numbers of objectives, enemies and rewards, while the
 * weather blocks are left to the component as a builder. Whatever depends on the mission stays
 * empty here.
 */
#include "scenes/MissionCard.h"

#include "battle/flow/ObjectiveItem.h"
#include "campaign/MissionDescription.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

// The sizes of the pools that the card builds up front, before any mission is known.
constexpr int kObjectiveRows = 6;
constexpr int kEnemyIcons = 36;
constexpr int kRewardIcons = 3;

// The key serves twice: as the node's name and as the entry of "Hud" that gives the heading.
Node AddSection(Node column, const char* key) {
  const Node section = AddColumn(column, 8).Named(key);
  AddLabel(section, {"Hud", key}, Style::paperHeading).Aligned(Align::left).Tint(Palette::paperHeading);
  return section;
}

ObjectiveItem& AddObjective(Node section) {
  const Node row = AddPaperWell(section).Named("Objective").Row(14, Align::left).Pad({16, 6});
  ObjectiveItem& item = row.Add<ObjectiveItem>();
  item.icon = AddIcon(row);
  item.description = AddLabel(row, {}, Style::paperLabel).Wrap().Aligned(Align::left).Grow();
  return item;
}

MobIconItem& AddEnemyIcon(Node grid) {
  const Node cell = AddBox(grid, "EnemyIcon");
  MobIconItem& item = cell.Add<MobIconItem>();
  item.mySelection = AddGlow(cell, 170).Hidden();
  item.back = AddImage(cell, "ui/cell-backdrop").Fill(4);
  item.icon = AddIcon(cell).Fill(5);
  item.frame = AddIcon(cell).Fill();
  item.button = cell.OnClick(item, &MobIconItem::ShowMobDescription);
  return item;
}

IconItem& AddRewardIcon(Node row, float size) {
  const Node cell = AddImage(row).Named("RewardIcon").Size(size);
  IconItem& item = cell.Add<IconItem>();
  item.back = cell;
  // The inset follows the cell's size, so both sizes in use keep the same proportions: about 13.7
  // for a cell of 96 and 9.7 for one of 68.
  item.icon = AddIcon(cell).Fill(size / 7);
  return item;
}

// Used as a builder, so it gets a bare object and has to add the WeatherBlock itself. The block
// and the click go on that outer object, the visible parts on the row inside it.
void BuildWeatherBlock(Object& object) {
  const Node row = AddPaperWell(Node(object).Row()).Grow().Row(14, Align::left).Pad({16, 6});
  WeatherBlock& block = object.Add<WeatherBlock>();
  block.icon = AddIcon(row);
  block.text = AddLabel(row, {}, Style::paperLabel).Aligned(Align::left).Grow();
  AddIcon(row, "icons/info", 44);
  Node(object).OnClick(block, &WeatherBlock::ShowDetailsPopup);
}

}  // namespace

MissionDescription& AddMissionCard(const WindowParts& scroll, bool narrow) {
  MissionDescription& card = scroll.root.Add<MissionDescription>();
  card.isPaper = true;
  card.missionName = scroll.title;

  if (!narrow) AddWatermark(scroll.body, "results/retreat", 560).At(Align::bottom, {-220, -130});
  const Node view = AddScrollList(scroll.body, narrow ? 6 : 16);
  card.scrollRect = view;
  card.missionDescription = AddLabel(view["Content"], {}, Style::paperStory).Named("Story").FontSize(narrow ? 25 : 32);
  if (!narrow) AddDivider(view["Content"], "ui/divider-paper");
  const Node halves = narrow ? AddColumn(view["Content"], 0) : AddRow(view["Content"], 40, Align::top);
  // Side by side, both halves grow to share the width; stacked in a narrow card, neither does.
  const Node left = AddColumn(halves, 8).Grow(!narrow), right = AddColumn(halves, 12).Grow(!narrow);

  const Node objectives = AddSection(left, "objectives");
  for (int row = 0; row < kObjectiveRows; ++row) card.objectiveItems.push_back(AddObjective(objectives));
  card.weatherItemParent = AddColumn(left, 8).Named("Weathers");
  card.weatherItemPref = {"WeatherBlock", BuildWeatherBlock};

  const Node enemies = AddBox(AddSection(right, "enemies")).Grid({96, 96}, 6).Aligned(Align::top_left);
  for (int icon = 0; icon < kEnemyIcons; ++icon) card.mobItems.push_back(AddEnemyIcon(enemies));
  // On a narrow card a long list of enemies would push the rewards out of sight, so they stay below the scrolling part.
  const Node rewards = AddSection(narrow ? scroll.body : right, "rewards");
  // The component gets the whole section, heading included, and not just the cells.
  card.missionRewardObj = rewards;
  const Node cells = AddRow(rewards, 8, Align::left);
  if (narrow) {
    // Replaces the grid of 96 set above with smaller, tighter cells.
    enemies.Grid({80, 80}, 2).Aligned(Align::top_left);
    // AddSection made a column; this turns it into a row, so that the heading and the icons stand
    // side by side and take less height.
    rewards.Row(16, Align::left).Pad({4, 0, 28, 0});
  }
  for (int icon = 0; icon < kRewardIcons; ++icon)
    card.mission_rewardItems.push_back(AddRewardIcon(cells, narrow ? 68 : 96));
  return card;
}

}  // namespace wk
