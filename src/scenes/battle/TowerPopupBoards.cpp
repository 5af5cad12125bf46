// The popups that open beside the build and tower pages.

#include "battle/units/TowerPopups.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/TowerPanels.h"
#include "scenes/kit/Readouts.h"

namespace wk {
namespace {

constexpr float kWidth = 540;

// The popup's component sits beside its board, since it must run while that is hidden.
template <class Popup>
Popup& AddBoardFor(const Hud& hud, Handle<Popup>& link, std::string name) {
  link = hud.popups.Owner().Add<Popup>();
  link->popup = AddPopup(hud, std::move(name), kWidth);
  return *link;
}

Node AddTitle(Node board, Words words = {}) { return AddLabel(board, std::move(words), Style::heading); }

Node AddAmounts(Node board) { return AddPrice(AddWell(board).Pad({10, 10})).Row(14); }

void AddHint(Node board, const char* key) { AddLabel(board, {"GameplayUI", key}, Style::note); }

void AddBuildPopup(const Hud& hud) {
  BuildPopup& popup = AddBoardFor(hud, hud.popups.build, "BuildPopup");
  const Node board = *popup.popup;
  popup.title = AddTitle(board);
  popup.description = AddLabel(board, {}, Style::note);
  const Node rows = AddWell(board).Column(0).Pad({14, 8});
  for (std::size_t i = 0; i <= kAttackStats.size(); ++i) popup.stats.push_back(AddStatRow(rows));
}

void AddUpgradePopup(const Hud& hud) {
  UpgradePopup& popup = AddBoardFor(hud, hud.popups.upgrade, "UpgradePopup");
  const Node board = *popup.popup;
  board.Add<UpgradePopupUpdater>();
  AddTitle(board, {"GameplayUI", "upgrade_price"});
  popup.price = AddAmounts(board);
  AddHint(board, "upgrade_hint");
}

void AddSkillPopup(const Hud& hud) {
  SkillPopup& popup = AddBoardFor(hud, hud.popups.skill, "SkillPopup");
  const Node board = *popup.popup;
  const Node head = AddRow(board, 16);
  popup.icon = AddIcon(head, {}, 96);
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
  AddHint(board, "demolish_hint");
  popup.refund = AddAmounts(board);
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
  popup.resourceItems = AddPrice(well).Grid({150, 54}, 0, 3);
  popup.noneText = AddLabel(well, {"GameplayUI", "mining_none"}, Style::label);
}

}  // namespace

void BuildTowerPopups(const Hud& hud) {
  AddBuildPopup(hud);
  AddUpgradePopup(hud);
  AddSkillPopup(hud);
  AddDemolishPopup(hud);
  AddMiningPopup(hud);
}

}  // namespace wk
