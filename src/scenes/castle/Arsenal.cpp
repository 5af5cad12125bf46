/*
 * Builds the arsenal window: a room with a carousel of towers and a row of skill cards, and beside
 * it a side with a summary and a details panel. AddArsenal puts one ArsenalManager on the window's
 * root, and the helpers store the nodes they make in its fields, so the manager is what joins the
 * parts. Tower previews, carousel cells and skill lines are handed over as builder functions
 * instead of being built on the spot. Clicks and slider moves lead back to methods of the same
 * manager, or of the slot that was pressed.
 */
#include "castle/ArsenalCustomization.h"
#include "castle/ArsenalManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/particles/Particles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "frame/CustomUtilies.h"
#include "scenes/castle/Hall.h"
#include "scenes/kit/Escape.h"
#include "scenes/kit/Readouts.h"
#include "scenes/menu/MenuWindows.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

// Sets both the stars under a carousel cell and the cards along the bottom of the room, so the two
// rows keep the same length.
constexpr int kSkillSlots = 4;
constexpr float kPreviewScale = 1.9f;
// Picks the base sprite and the height of the top together, so the top sits right on that base. It
// has to stay a valid index of topHeight.
constexpr int kPreviewLevel = 2;

// Makes two looks of one tower under the same root: Open with a moving top, and Closed as a statue
// with a lock. Both use the same base and the same offset for the top, so they line up when one
// replaces the other. Neither is hidden here; the component receives them as openObj and
// closedObj.
void BuildPreview(Node root, const TowerSetting& kind) {
  const TowerLook& look = kind.look;
  ArsenalCustomization& preview = root.Size(0).Add<ArsenalCustomization>();
  root->localScale = Vec2(kPreviewScale);

  const Node open = AddPoint(root, "Open");
  preview.openObj = open;
  preview.postament = AddStanding(open, "towers/pedestal").Hidden();
  preview.postamentHeight = 16;
  // The base, both tops, the standards and the sparkle hang on Body, the node given as objectToUp,
  // so they move as one. The pedestal hangs on Open and stays where it is when Body moves.
  const Node body = AddPoint(open, "Body");
  preview.objectToUp = body;
  const Sprite base = look.Base(kPreviewLevel);
  const Vec2 top{0, look.topHeight[kPreviewLevel]};
  AddStanding(body, base);
  preview.anim1 = AddPoint(body, "Plain", top).Add<SkeletonImage>(look.Top());
  // Stands at the very point of the plain top, so only one of the two should show at a time. The
  // plain one starts visible.
  preview.anim2 = AddPoint(body, "Skilled", top).Hidden().Add<SkeletonImage>(look.SkilledTop());
  preview.objToOpenWithSkill.push_back(AddStanding(body, "towers/standards").Hidden());
  const Node sparkle = AddParticleImage(body, "Sparkle", "ui/sparkle", top);
  sparkle->localScale = Vec2(0.5f);
  preview.particles = sparkle;
  // A top that has an "attack" animation gets that name and no loop; one without it gets "idle" as
  // a loop. The plain top is the one asked, so anim1 must be set before this line.
  preview.animIsLoop = !preview.anim1->Has("attack");
  preview.animName = preview.animIsLoop ? "idle" : "attack";

  const Node closed = AddPoint(root, "Closed");
  preview.closedObj = closed;
  const Node statue = AddPoint(closed, "Statue");
  statue.Add<GreyLook>();
  AddStanding(statue, base);
  AddStanding(AddPoint(statue, "Top", top), look.Top());
  // Added to Closed and not to Statue, which keeps the lock outside the node that carries
  // GreyLook.
  AddIcon(closed, "icons/lock", 44).At(Align::centre, {0, 16});
}

// Builds a carousel cell without a tower: Stand is left as an empty point and the name label
// without text, so the same builder serves for any tower.
void BuildCell(Object& object) {
  const Node root = Node(object).Size(0).At(Align::centre, {0, -110});
  carousel::Cell& cell = root.Add<carousel::Cell>();
  root.Add<CanvasGroup>();
  AddStanding(root, "halls/plinth");
  cell.stand = AddPoint(root, "Stand");
  const Node caption = AddColumn(root, 2).Named("Caption").CentredAt(Align::centre, {0, -182});
  caption.Add<CanvasGroup>();
  const Node plate = AddImage(caption, "ui/plate").Size(330, 62);
  cell.towerNameText = AddLabel(plate, {}, Style::name).FontSize(30).Fill({16, 0, 16, 2});
  const Node stars = AddRow(caption, 4);
  for (int index = 0; index < kSkillSlots; ++index) {
    const Node back = AddIcon(stars, "icons/star-empty", 46);
    // The full star lies over its empty one as a child, and the two lists share an index: star[2]
    // covers starBack[2].
    cell.starBack.push_back(back);
    cell.star.push_back(AddIcon(back, "icons/star").Fill());
  }
  cell.animator = root.Add<Animator>("carousel");
}

void AddCarousel(Node room, ArsenalManager& arsenal) {
  Example01& carousel = room.Add<Example01>();
  arsenal.scrollSetup = carousel;
  // Makes a template per tower, named by the tower's id. The inner function keeps a reference to
  // the setting and not a copy, so the setting must outlive the template.
  arsenal.arsenalPrefab = [](const TowerSetting& kind) {
    return Template{kind.id, [&kind](Object& object) { BuildPreview(object, kind); }};
  };
  carousel.cellParent = AddBox(room, "Towers").Fill();
  carousel.cellPref = {"Cell", BuildCell};

  // The scroll view only takes the drags: its content is as wide as the room, and a page more for each further tower.
  carousel.scrollView = AddScrollRow(room).Named("Carousel").Fill();
  carousel.scrollView->pageSize = 380;
  // Ties the content's width to the room's, so that only the further pages have to be added to it:
  // four towers need 3 * 380 = 1140 more.
  carousel.scrollView->content->anchorMax.x = 1;

  // The gap of 420 leaves room for the caption of the cell in the middle, whose plate is 330 wide.
  // Their heights belong together too: the cell is at -110 and its caption at -182 from there,
  // which gives -292 beside the buttons' -290.
  const Node buttons = AddRow(room, 420).At(Align::centre, {0, -290});
  arsenal.turnButtons = buttons;
  AddRoundButton(buttons, "icons/left", Face::plain, 92).Named("Previous").OnClick(arsenal, [&arsenal] {
    arsenal.Turn(-1);
  });
  AddRoundButton(buttons, "icons/right", Face::plain, 92).Named("Next").OnClick(arsenal, [&arsenal] {
    arsenal.Turn(1);
  });
}

void BuildSkillLine(Object& object) {
  const Node row = Node(object).Row(0, Align::left);
  ResourceItem& item = row.Add<ResourceItem>();
  // The icon handed over is the check mark, not the pip around it, so hiding the check leaves an
  // empty pip.
  item.icon = AddIcon(AddIcon(row, "ui/pip-empty", 32), "icons/check").Fill();
  item.text = AddLabel(row, {}, Style::label).FontSize(26).Aligned(Align::left).Grow();
}

// A column under a ribbon, "Name".
Node AddTowerPanel(Node side, std::string name) {
  // The ribbon's label is renamed to "Name" because both callers fetch it with panel["Name"].
  const Node panel = AddPanel(side).Named(std::move(name)).Fill().Column(6).Pad({26, 18, 26, 14});
  AddRibbon(panel, {}, 80).Width(496)["Label"].Named("Name");
  return panel;
}

void AddSummary(Node side, ArsenalManager& arsenal) {
  const Node panel = AddTowerPanel(side, "Summary");
  arsenal.SummaryTab = panel;
  arsenal.towerNameText = panel["Name"];
  arsenal.towerDescriptionText = AddLabel(panel).FontSize(26).Height(112);
  arsenal.scrollStatParent = AddWell(panel).Column(0).Pad({16, 8});
  AddBasis(panel, "before_research_skills_weather");
  AddHeading(panel, {"Arsenal", "enhancements"});
  arsenal.scrollSkillParent = AddColumn(panel, 0).Grow();
  arsenal.scrollSkillItemPref = {"Enhancement", BuildSkillLine};
  // The way into the details; the round "Deselect" button made in AddArsenal is the way back.
  arsenal.openInfoButton =
      AddButton(panel, {"Arsenal", "details"}).Named("More").Width(400).OnClick(arsenal, &ArsenalManager::OnSelect);
}

void AddDetails(Node side, ArsenalManager& arsenal) {
  const Node panel = AddTowerPanel(side, "Details").Column(14);
  arsenal.DetailsTab = panel;
  arsenal.towerTitleText = panel["Name"];
  arsenal.levelText = AddLabel(panel, {}, Style::button).Named("Level");
  arsenal.levelSlider = AddSlider(panel);
  Slider& slider = *arsenal.levelSlider;
  slider.minValue = 1;
  slider.maxValue = kTowerLevels;
  slider.wholeNumbers = true;
  // Added after the range is set, so a change of value caused by the new limits does not reach the
  // arsenal while it is still being built.
  slider.onValueChanged.Add(&arsenal, &ArsenalManager::OnMoveLevelSlider);
  arsenal.statParent = AddWell(panel).Column(14).Pad(16);
  AddHeading(panel, {"Arsenal", "price"});
  arsenal.price = AddPrice(AddWell(panel).Pad({14, 8})).Grid({140, 52}, 2, 3);
  arsenal.price->format = CustomUtilies::FormatNumText_bigTenths;
  AddBasis(panel, "before_research_skills_weather");
}

void AddSkillPopup(Node parent, ArsenalManager& arsenal) {
  const Node popup = AddTooltip(parent).Named("SkillPopup").Width(470).At(Align::centre, {300, 90}).Column(12);
  arsenal.skillPopup = popup;
  const Node head = AddRow(popup, 16);
  arsenal.skillPopupIcon = AddIcon(head, {}, 110);
  const Node names = AddColumn(head, 0, Align::left).Grow();
  arsenal.skillPopupTitle = AddLabel(names, {}, Style::heading).Wrap().Aligned(Align::left);
  arsenal.skillPopupValue = AddLabel(names, {}, Style::number).Wrap().Aligned(Align::left).Tint(Palette::good);
  arsenal.skillPopupDescription = AddLabel(popup);
  AddDivider(popup);
  arsenal.skillPopupLevel = AddLabel(popup, {}, Style::note).Named("Needs");
}

void AddSkillSlots(Node room, ArsenalManager& arsenal) {
  const Node container = AddBox(room, "Enhancements").Fill();
  arsenal.PopupContainer = container;
  const Node row = AddRow(container, 10).Along(Align::bottom, 124, 16);
  for (int index = 0; index < kSkillSlots; ++index) {
    const Node card = AddCard(row).Named("Skill" + std::to_string(index)).Width(282).Row(8).Pad(14);
    ArsenalSkillSlot& slot = card.Add<ArsenalSkillSlot>();
    slot.back = card;
    // The position in this list picks the sprite. The locked card is there twice so that the last
    // two positions look alike, and dropping the repeat would leave the last one without a
    // picture.
    slot.backSprite = {"ui/card", "ui/card-selected", "ui/card-locked", "ui/card-locked"};
    slot.icon = AddIcon(card, {}, 88);
    slot.text = AddLabel(card, {}, Style::label).FontSize(25).Wrap().Size(158, 90);
    card.OnClick(slot, &ArsenalSkillSlot::PressSkill);
    // Pushed from left to right, so skillItems[0] is the card named "Skill0".
    arsenal.skillItems.push_back(slot);
  }
  // Comes after the row of cards, since later siblings are drawn over earlier ones.
  AddSkillPopup(container, arsenal);
}

}  // namespace

void AddArsenal(const Menu& menu) {
  const WindowParts window = menu.Window("Arsenal", {});
  ArsenalManager& arsenal = window.root.Add<ArsenalManager>();
  arsenal.panelTitleText = window.title;
  arsenal.openWhiteTextColor = Palette::main;
  arsenal.lockedTextColor = Color::Hex(0x9A9188);
  arsenal.statItemPref = {"Stat", BuildStatRow};
  arsenal.backButton = window.close;
  // It takes the close button's place in the details, and Escape with it.
  const Node back = AddRoundButton(window.frame, "icons/back", Face::secondary, 112).Named("Deselect");
  back.CentredAt(Align::top_right, {-26, -24}).OnClick(arsenal, &ArsenalManager::OnDeselect);
  arsenal.deselectButton = BindToEscape(back);

  const HallParts hall = LayOutHall(window.body, "halls/armoury");
  // The carousel goes in first because its scroll view fills the whole room. The skill cards,
  // added later, lie above it and get their own taps.
  AddCarousel(hall.room, arsenal);
  AddSkillSlots(hall.room, arsenal);
  // Both panels fill the same side, so only one of them should be active at a time. Neither is
  // hidden here.
  AddSummary(hall.side, arsenal);
  AddDetails(hall.side, arsenal);
  menu.OpenWith("ArsenalButton", "Arsenal");
}

}  // namespace wk
