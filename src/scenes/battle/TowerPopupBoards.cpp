// The popups that open beside the build and tower pages.

#include "battle/flow/GameManager.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "battle/units/TowerPopups.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/TowerPanels.h"
#include "scenes/kit/Readouts.h"

namespace wk {
namespace {

constexpr float kWidth = 540;

// Moves a popup to the far side of the field when it would hide the tile or tower that it speaks of.
class KeepClear : public Component {
 public:
  // Chooses the side whenever the popup is enabled, not while it stays open. The selected tile, or
  // the selected tower when the build page is closed, must be set before the popup is shown, since
  // it is dereferenced here.
  void OnEnable() override {
    // In canvas units from the screen's right edge: the side panel, the popup and some of the range.
    constexpr float kCovered = 1180;
    const GameManager& battle = *GameManager::instance;
    const bool building = UIManager::instance->buildPanel->ActiveSelf();
    const Object& subject = building ? battle.selectedTile->Owner() : battle.selectedTower->Owner();
    const float fromRight = Screen::Get().Size().x - Camera::main->WorldToScreen(subject.Position()).x;
    // The parent's x axis turns canvas units into screen pixels. At a scale of 0.5 the limit is
    // 590 pixels: a tower 400 from the right edge sends the popup to the left side, one at 700
    // leaves it on the right.
    const bool covered = fromRight < kCovered * Owner().Parent()->Transform().xAxis.x;
    Node(Owner()).At(covered ? Align::left : Align::right, {covered ? 16 : -10, 20});
  }
};

// The popup's component sits beside its board, since it must run while that is hidden.
template <class Popup>
Popup& AddBoardFor(const Hud& hud, Handle<Popup>& link, std::string name) {
  // The link is filled first, because the board is then stored through it. KeepClear goes on the
  // board and not beside it, so that it is enabled together with the board.
  link = hud.popups.Owner().Add<Popup>();
  link->popup = AddPopup(hud, std::move(name), kWidth);
  link->popup->template Add<KeepClear>();
  return *link;
}

// Without words the title starts empty, and the popup's component fills it through the handle it
// is given.
Node AddTitle(Node board, Words words = {}) { return AddLabel(board, std::move(words), Style::heading); }

Node AddAmounts(Node board) { return AddPrice(AddWell(board).Pad({10, 10})).Row(14); }

void AddHint(Node board, const char* key) { AddLabel(board, {"GameplayUI", key}, Style::note); }

void AddBuildPopup(const Hud& hud) {
  BuildPopup& popup = AddBoardFor(hud, hud.popups.build, "BuildPopup");
  const Node board = *popup.popup;
  popup.title = AddTitle(board);
  popup.description = AddLabel(board, {}, Style::note);
  const Node rows = AddWell(board).Column(0).Pad({14, 8});
  // The bound is inclusive, which gives one row more than there are attack stats: four stats would
  // make five rows. The popup's stats must keep this order, top to bottom.
  for (std::size_t i = 0; i <= kAttackStats.size(); ++i) popup.stats.push_back(AddStatRow(rows));
  AddBasis(board, "before_skills_weather");
}

void AddUpgradePopup(const Hud& hud) {
  UpgradePopup& popup = AddBoardFor(hud, hud.popups.upgrade, "UpgradePopup");
  const Node board = *popup.popup;
  // Unlike the popup's component, the updater sits on the board, so it is bound to the board being
  // shown.
  board.Add<UpgradePopupUpdater>();
  AddTitle(board, {"GameplayUI", "upgrade_price"});
  popup.price = AddAmounts(board);
  popup.hint = AddLabel(board, {}, Style::note);
}

void AddSkillPopup(const Hud& hud) {
  SkillPopup& popup = AddBoardFor(hud, hud.popups.skill, "SkillPopup");
  const Node board = *popup.popup;
  const Node head = AddRow(board, 16);
  popup.icon = AddIcon(head, {}, 96);
  // The column grows into the width that the 96 wide icon leaves, with the name above the value.
  const Node names = AddColumn(head, 2, Align::left).Grow();
  popup.skillName = AddTitle(names).Aligned(Align::left);
  popup.actionValue = AddLabel(names, {}, Style::number).Aligned(Align::left).Tint(Palette::good);
  popup.skillDescription = AddLabel(board).Aligned(Align::left);
  AddDivider(board);
  AddHint(board, "skill_hint");
}

void AddDemolishPopup(const Hud& hud) {
  DemolishPopup& popup = AddBoardFor(hud, hud.popups.demoloish, "DemolishPopup");
  const Node board = *popup.popup;
  AddTitle(board, {"GameplayUI", "demolish_question"});
  // The hint stands above the refund and the button below it, so that the player reads what comes
  // back before confirming.
  AddHint(board, "demolish_hint");
  popup.refund = AddAmounts(board);
  // This click is the confirmation itself: it calls RemoveTower with no further question.
  AddSmallButton(board, {"GameplayUI", "demolish"}, Face::fight, "icons/demolish")
      .Named("ConfirmDemolish")
      .Size(300, 88)
      .OnClick(popup, &DemolishPopup::RemoveTower);
}

void AddMiningPopup(const Hud& hud) {
  MiningPopup& popup = AddBoardFor(hud, hud.popups.mining, "MiningPopup");
  const Node board = *popup.popup;
  AddTitle(board, {"GameplayUI", "mining"});
  AddHint(board, "mining_hint");
  const Node well = AddWell(board);
  // The amounts and the text for an empty result share one well, and the popup holds a handle to
  // both.
  popup.resourceItems = AddPrice(well).Row(10);
  popup.noneText = AddLabel(well, {"GameplayUI", "mining_none"}, Style::label);
  popup.basis = AddBasis(board, "before_research_mining");
}

}  // namespace

// Fills the links in hud.popups, which are not to be used for these five popups before this has
// run.
void BuildTowerPopups(const Hud& hud) {
  AddBuildPopup(hud);
  AddUpgradePopup(hud);
  AddSkillPopup(hud);
  AddDemolishPopup(hud);
  AddMiningPopup(hud);
}

}  // namespace wk
