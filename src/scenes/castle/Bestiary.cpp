/*
 * Builds the bestiary window: a scrolling grid of enemy cards, and a side that holds the details
 * of an enemy or a hint in their place. AddBestiary puts a BestiaryManager on the window's root
 * and fills its fields with the nodes. Cards are handed over as a builder function, so their
 * number is not settled here.
 */
#include "castle/BestiaryManager.h"
#include "engine/animation/Skeleton.h"
#include "scenes/MobDescription.h"
#include "scenes/castle/Hall.h"
#include "scenes/menu/MenuWindows.h"

namespace wk {
namespace {

// Serves for the card and for the grid that holds the cards, which must agree. In a height of 232
// the portrait ends at 6 + 160 = 166 and the plate starts at 232 - 70 = 162, so the plate overlaps
// the portrait by 4.
constexpr Vec2 kCardSize{198, 232};

void BuildCard(Object& object) {
  const Node node = Node(object).Size(kCardSize.x, kCardSize.y);
  BestiaryCard& card = node.Add<BestiaryCard>();
  const Node portrait = AddBox(node).Size(160).At(Align::top, {0, -6});
  // The halo comes first so that the icon and the frame are drawn over it.
  card.selection = AddHalo(portrait);
  card.mobIcon = AddIcon(portrait).Fill(6);
  card.frame = AddImage(portrait, "ui/card-frame-locked").Fill();
  card.elementIcon = AddIcon(portrait, {}, 48).CentredAt(Align::top_right, {-10, -12});
  const Node plate = AddImage(node, "ui/plate").Along(Align::bottom, 70);
  card.mobNameText = AddLabel(plate, {}, Style::label).FontSize(25).Wrap().Fill({10, 4});
  node.OnClick(card, &BestiaryCard::SelectCardButton);
}

void AddEnemyDetails(Node side, BestiaryManager& bestiary) {
  const Node panel = AddPanel(side).Named("Details").Fill().Pad({22, 20, 14, 18});
  bestiary.enemySidepanel = panel;
  const Node stage = AddPicture(panel, {}, "buildings/backdrop-dusk").Height(250);
  bestiary.figure = AddBox(stage, "Figure").At(Align::bottom, {0, 34}).Add<SkeletonImage>();
  // The figure stands 34 above the stage's lower edge, so a height of 195 reaches 229 and stays
  // inside the stage's 250.
  bestiary.figureRoom = {420, 195};

  MobDescriptionPopup& description = AddMobDescription(AddScrollList(panel)["Content"]);
  bestiary.description = description;
  // The living figure takes the portrait's place.
  description.mobIcon->Owner().Parent()->SetActive(false);
  // Points the description at a new icon on the stage, so that the element is shown beside the
  // figure.
  description.elementIcon = AddIcon(stage, {}, 68).At(Align::top_right, {-18, -18});
}

}  // namespace

void AddBestiary(const Menu& menu) {
  const WindowParts window = menu.Window("Bestiary", {"Bestiary", "title"});
  BestiaryManager& bestiary = window.root.Add<BestiaryManager>();
  const HallParts hall = LayOutHall(window.body, "halls/lodge", 620);
  const Node scroll = AddScrollList(hall.room).Fill({0, 0, 8, 0});
  const Node list = scroll["Content"].Pad({16, 16, 24, 24});
  const Node count = AddAmount(AddWell(AddRow(list)).Pad({24, 4}), "icons/bestiary", {}, Style::label);
  bestiary.enemiesOpenCountText = count["Label"].Named("Met");
  bestiary.cardParent = AddBox(list, "Cards").Grid(kCardSize, 8);
  bestiary.cardPref = {"Card", BuildCard};
  AddEnemyDetails(hall.side, bestiary);
  bestiary.closedSidepanel =
      AddHintPanel(hall.side, "icons/question", {"Bestiary", "unmet"}, {"Bestiary", "unmet_hint"});
  menu.OpenWith("BestiaryButton", "Bestiary");
}

}  // namespace wk
