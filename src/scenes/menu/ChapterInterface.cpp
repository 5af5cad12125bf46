/*
 * Builds what the map view shows for one chapter: the ribbon title, the back button, the mission
 * card with its difficulty choice, and the Fight button. AddChapterInterface runs the helpers in
 * order, and the card has to come first because AddFightButton writes the price label and the
 * start button into the MissionDescription that AddMapCard returns. The weather and mob boards go
 * into menu.popups, not into the card.
 */
#include "battle/flow/WeatherPopup.h"
#include "campaign/DiffButtonManager.h"
#include "campaign/MissionDescription.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "frame/FightButtonMenu.h"
#include "frame/WindowBehaviours.h"
#include "scenes/MissionCard.h"
#include "scenes/MobDescription.h"
#include "scenes/battle/Magic.h"
#include "scenes/kit/Escape.h"
#include "scenes/menu/MenuParts.h"

namespace wk {
namespace {

// Shared by the card, the difficulty list (510 - 40 = 470), the Fight button (510 - 20 = 490) and
// the offset of the boards beside the card, so a new width moves them all together.
constexpr float kCardWidth = 510;

// Serves both the closed choice and each row of the list, as the manager and the items are both
// passed as a DiffLabel. Children line up in the order they are added, and the growing text pushes
// the reward and its coin to the far end. All three state icons are added visible; none is picked
// here.
void FillDiffLabel(Node row, DiffLabel& label) {
  label.lockedObj = AddIcon(row, "icons/lock", 44);
  label.completeObj = AddIcon(row, "icons/star", 44);
  label.openObj = AddIcon(row, "icons/star-empty", 44);
  label.text = AddLabel(row, {}, Style::name).Named("DifficultyName").Aligned(Align::left).Grow();
  label.rewardText = AddLabel(row, {}, Style::number).Named("Coins").Tint(Palette::highlight);
  label.coinObj = AddIcon(row, "icons/coin", 40);
}

void AddDifficultyChoice(Node body) {
  const Node choice = AddBox(body, "DifficultyChoice").Height(80);
  DiffButtonManager& manager = choice.Add<DiffButtonManager>();
  manager.completedColor = Palette::completed;
  manager.currentColor = Palette::main;
  manager.closedColor = Palette::locked;
  const auto close = [] { DiffButtonManager::instance->ShowDiffPopup(false); };
  // Added before the label and the list, so it lies behind them: a tap on either still reaches it,
  // and a tap elsewhere lands on the cover and closes the list.
  manager.closePopupObj = AddScreenCover(choice, "CloseDifficulties").OnClick(close).Hidden();

  const Node label = AddImage(choice, "ui/button-small-wood").Named("Difficulty").Fill().Row(10).Pad({20, 0, 18, 8});
  label.OnClick(manager, &DiffButtonManager::SwitchShowPopup);
  FillDiffLabel(label, manager);
  // Turned upright, so that mirroring it flips it between up and down.
  const Node arrow = AddIcon(label, "ui/arrow-left", 40);
  arrow->localRotation = 90;
  arrow->localScale.x = -1;
  manager.arrow = arrow;

  // The offset of 84 lifts the list past the choice, which is 80 high, so it opens upwards and
  // leaves the chosen level in view.
  const Node list = AddPanel(choice).Named("Difficulties").Width(kCardWidth - 40).At(Align::bottom, {0, 84}).Hidden();
  manager.diffPopupObj = list.Column(6).Pad(18);
  // The items are pushed in this order, so Easy comes before Normal and Normal before Hard in
  // manager.items as well as on screen.
  for (const char* name : {"Easy", "Normal", "Hard"}) {
    const Node row = AddImage(list).Named(name).Height(92).Row(10).Pad({20, 0, 20, 8});
    DiffButton& item = row.Add<DiffButton>();
    FillDiffLabel(row, item);
    item.back = row;
    item.button = row.OnClick(item, &DiffButton::SelectDifficultyLevel);
    // The row carries three sprites of its own, one of them a locked plate, so the button's own
    // greying is switched off.
    item.button->greysOut = false;
    item.buttonSprites = {"ui/button-small-red", "ui/button-small-wood", "ui/plate-locked"};
    manager.items.push_back(item);
  }
}

// A hidden board beside the card, which any tap outside it closes.
Node AddCardPopup(const Menu& menu, std::string name) {
  const Node board = AddBoard(menu.popups).Named(std::move(name)).Width(680).Hidden();
  // The offset is -510 - 80 = -590, which puts the board to the left of the card. The board is its
  // own exception, so a tap inside it does not count as one outside.
  board.At(Align::right, {-kCardWidth - 80, -30}).Add<CloseOnTap>().objectToIgnore = {board};
  return board;
}

MissionDescription& AddMapCard(const Menu& menu) {
  const Node frame = AddParchment(menu.mapView).Named("MissionCard").Pad({30, 38, 26, 40}).Column(2);
  frame.Along(Align::right, kCardWidth, {0, 116, 46, 164});
  // Negative insets let both rolls stick out past the sides of the parchment.
  for (const Vec2 edge : {Align::top, Align::bottom}) AddImage(frame, "ui/scroll-roll").Along(edge, 52, {-40, -16});
  const Node title = AddLabel(frame, {}, Style::paperTitle).Named("MissionName").FontSize(42).Height(52);
  const Node body = AddColumn(frame, 8).Grow();

  MissionDescription& card = AddMissionCard({frame, frame, body, title, frame}, true);
  // Comes after AddMissionCard, so the choice stands below whatever that has put into the same
  // column.
  AddDifficultyChoice(body);
  card.weatherPopup = AddWeatherDescription(AddCardPopup(menu, "WeatherDetails"));
  menu.manager.mobDescriptionPopup = AddMobDescription(AddCardPopup(menu, "MobDetails"));
  return card;
}

void AddFightButton(const Menu& menu, MissionDescription& card) {
  const Node button = AddButton(menu.mapView, {"MainMenuInterface", "fight"}, Face::fight, "icons/swords");
  button.Named("Fight").Size(kCardWidth - 20, 124).At(Align::bottom_right, {-56, 14});
  button["Label"].FontSize(54);
  button["Icon"].Size(72);
  FightButtonMenu& fight = button.Add<FightButtonMenu>();
  button.OnClick(fight, &FightButtonMenu::FightButtonPress);
  fight.anim = button.Add<Animator>("menu-fight");

  const Node price = AddWell(button).Named("Price").Height(60).Row(2).Pad({6, 0, 14, 0}).Hidden();
  // Lets touches through, so a tap on the price presses Fight like a tap beside it.
  price.Get<Image>().takesTouches = false;
  AddIcon(price, "icons/energy", 46).Named("Bolt");
  card.energyPriceText = AddLabel(price, {}, Style::number).FontSize(38);
  // The button is a child of the map view and not of the card, so the card reaches it only through
  // this field.
  card.startMissionButton = button;
  fight.price = price;
  fight.Particles = AddParticleImage(button, "Burst", "ui/burst").Hidden();
}

}  // namespace

void AddChapterInterface(const Menu& menu) {
  const Node title = AddRibbon(menu.mapView, {}, 96).Named("ChapterTitle").At(Align::top, {-170, -88});
  menu.manager.chapterLabelText = title["Label"];
  const Node back = AddButton(menu.mapView, {"MainMenuInterface", "map"}, Face::plain, "icons/back")
                        .Named("BackButton")
                        .At(Align::bottom_left, {190, 18})
                        .OnClick(menu.manager, &MenuManager::ChapterOut);
  MissionDescription& card = AddMapCard(menu);
  AddFightButton(menu, card);
  // Escape takes the way back, also over the list of difficulties, whose catcher lies over the button.
  BindToEscape(back);
  // The cover is found by the name that AddDifficultyChoice gives it, so the two strings must
  // match. Raising the button's own event keeps Escape and a tap on the button doing the same
  // thing. The node is captured by value because this function has returned by the time the key is
  // pressed.
  BindToEscape(Node(card.Owner())["CloseDifficulties"], [back] { back.Get<Button>().onClick.Raise(); });
}

}  // namespace wk
