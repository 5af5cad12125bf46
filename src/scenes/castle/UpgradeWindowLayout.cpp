/*
 * Lays out the inside of an upgrade window: a scrolling board over a row of worker cards, with a
 * details panel at the side. The Workers value picks portraits, sizes, the number of cards and the
 * resource shown. Each helper builds nodes and at once stores them in the fields of UpgradeWindow,
 * BuildingSlot or UpgradeSidePanel, so those components receive their parts ready-made.
 * LayOutUpgradeWindow drives the helpers and hands back the nodes that a caller goes on to fill.
 */
#include "scenes/castle/UpgradeWindowLayout.h"

#include "castle/UpgradeSidePanel.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "scenes/ResourceBar.h"
#include "scenes/kit/Readouts.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kSideWidth = 520;
constexpr int kConditionRows = 3;

BuildingSlot& AddWorker(Node row, Workers workers, int index) {
  const bool scientist = workers == Workers::scientists;
  const Node card = AddCard(row).Named("Worker" + std::to_string(index)).Grow().Width(0).Row(14).Pad({14, 6, 18, 6});
  BuildingSlot& slot = card.Add<BuildingSlot>();
  slot.isAcademy = scientist;
  slot.back = card;
  slot.BuildingBack = "ui/card-selected";
  slot.IdleBack = "ui/card";
  const float size = scientist ? 88 : 104;
  // Two portraits take turns along the row: builders 0, 1 and 2 get "items/builder-0",
  // "items/builder-1" and "items/builder-0" again.
  AddPortrait(card, (scientist ? "items/scientist-" : "items/builder-") + std::to_string(index % 2), size);

  const Node lines = AddColumn(card, 2, Align::centre).Grow();
  slot.BuildingName = AddLabel(lines, {}, Style::name).Aligned(Align::left);
  const Node bar = AddBar(lines);
  slot.bar = bar;
  slot.progress = bar["Fill"];
  // The lookup by "Label" has to come first, since the part answers to "Timer" from here on.
  slot.Timer = bar["Label"].Named("Timer");
  slot.BuildingIcon = AddIcon(card, {}, size - 12);
  slot.Lock = AddIcon(card, "icons/lock").Hidden();
  return slot;
}

// Every text is made empty, and UpgradeSidePanel holds the labels to fill. What belongs to the
// next level is tinted to stand apart from the current one.
void AddLevelLines(Node panel, UpgradeSidePanel& details) {
  const Node titles = AddRow(panel, 14).Named("Levels");
  details.current.title = AddLabel(titles, {}, Style::label);
  details.arrow = AddIcon(titles, "ui/link-head", 30);
  details.next.title = AddLabel(titles, {}, Style::label).Tint(Palette::good);
  details.current.description = AddLabel(panel).Named("Current").FontSize(26);
  details.next.description = AddLabel(panel).Named("Next").FontSize(26).Tint(Palette::good);
}

void AddRequirements(Node panel, UpgradeSidePanel& details) {
  const Node needs = AddColumn(panel, 2).Named("Conditions").Pad({12, 4});
  details.conditionsTitle = AddHeading(needs, {})["Label"].Named("Status");
  // One label per row, so buildingConditions holds exactly kConditionRows entries, in order from
  // top to bottom.
  for (int row = 0; row < kConditionRows; ++row) {
    details.buildingConditions.push_back(AddLabel(needs, {}, Style::label).FontSize(26).Aligned(Align::left));
  }
  details.textGreenColor = Palette::good;
  details.textRedColor = Palette::bad;
  details.whiteTextColor = Palette::main;
  details.blueTextColor = Color::Hex(0x6FC0FF);
  details.orangeTextColor = Palette::quality[3];

  const Node well = AddWell(panel).Pad({14, 8});
  // Three cells of 148 with two gaps of 2 take 448. That is just what is left of kSideWidth, 520,
  // after the panel's 22 and the well's 14 on either side, so changing any of these means changing
  // the others.
  const Node price = AddPrice(well).Grid({148, 48}, 2, 3);
  // Reaches only the cells that AddPrice has already made.
  for (const auto& cell : price->Children()) Node(*cell).Aligned(Align::left);
  details.price = price;
  details.price->format = [](float amount) { return FloatText(amount); };
  // The whole well is listed, not just the price in it. AddUpgradeDetails later adds the build
  // time, so the list ends up as well, then time.
  details.requirements.push_back(well);
}

// The calls append to one column, so their order is the order on screen. AddDetailsPanel must come
// first, because "Icon" and "Name" are its parts.
Node AddUpgradeDetails(Node side, Sprite backdrop) {
  const Node panel = AddDetailsPanel(side, backdrop).Named("Details");
  UpgradeSidePanel& details = panel.Add<UpgradeSidePanel>();
  details.icon = panel["Icon"];
  details.buildingNameText = panel["Name"];
  AddLevelLines(panel, details);
  AddRequirements(panel, details);

  const Node footer = AddRow(panel, 4);
  const Node time = AddAmount(footer, "icons/time", {}, Style::label).Named("Time").Grow();
  details.buildTime = time["Label"];
  details.requirements.push_back(time);
  const Node button = AddFadingButton(footer, {}, Face::confirm).Named("UpButton").Width(320);
  // One node fills three fields, since AddFadingButton gives it an image, a Button and a
  // CanvasGroup. A button from plain AddButton would not be given the group.
  details.upButton = button;
  details.upButtonImage = button;
  details.upButtonGroup = button;
  details.upButtonText = button["Label"];
  details.upButtonGreen = "ui/button-green";
  details.upButtonYellow = "ui/button-gold";
  return panel;
}

}  // namespace

Node AddDetailsPanel(Node side, Sprite backdrop) {
  const Node panel = AddPanel(side).Fill().Column(6).Pad({22, 20, 22, 14});
  // The head grows into whatever height the later rows leave, so a longer description makes the
  // picture smaller.
  const Node head = AddBox(panel, "Head").Grow();
  // The picture stops 56 above the bottom of the head, and the ribbon, 80 high, laps over its
  // lower edge.
  AddPicture(head, {}, backdrop).Fill({0, 0, 0, 56})["Icon"].Fill({16, 16, 16, 18});
  AddRibbon(head, {}, 80).At(Align::bottom, {0, -4}).MaxWidth(kSideWidth - 24)["Label"].Named("Name");
  return panel;
}

UpgradeWindowParts LayOutUpgradeWindow(Node body, UpgradeWindow& window, Workers workers, Sprite backdrop) {
  body.Row(18);
  window.sidePanelAnim = body.Add<Animator>("folding-side");
  const Node main = AddColumn(body, 8).Grow().Width(0);
  const Node board = AddStoneBoard(main).Grow()["Inside"];
  const Node scroll = AddScrollRow(board, 0).Fill();
  window.scrollRect = scroll;

  // Fits the portraits with the card's padding of 6 above and below: 88 + 12 = 100 within 104, and
  // 104 + 12 = 116 within 128.
  const Node footer = AddRow(main, 10).Height(workers == Workers::scientists ? 104 : 128);
  // Read once, while the window is being built: the number of cards does not follow a later change
  // of these amounts.
  const int count = workers == Workers::scientists ? DataManager::scientistsAmount : DataManager::buildersAmount;
  for (int index = 0; index < count; ++index) window.buildingSlots.push_back(AddWorker(footer, workers, index));
  const Node fold = AddRoundButton(footer, "icons/right", Face::plain, 84).Named("Fold");
  fold.OnClick(window, &UpgradeWindow::SwitchShowSidePanel)["Icon"].Named("Chevron");

  const Node side = AddBox(body, "Side").Width(kSideWidth);
  side.Add<CanvasGroup>();
  const Node details = AddUpgradeDetails(side, backdrop);
  window.sidePanel = details;
  // The header has no room for what only this window spends.
  const ResourceType spent[] = {workers == Workers::scientists ? ResourceType::talant_medal : ResourceType::drawing};
  AddResourceBar(details["Head"], spent, false).At(Align::top_right, {-16, -18});
  // Takes away the padding that AddScrollRow gives its content, so the caller decides on the
  // margins.
  return {main, board, scroll["Content"].Pad(0), side, details};
}

}  // namespace wk
