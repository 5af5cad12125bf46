/*
 * Builds what the player uses for magic: the castle's page with its spell cards, the popups for a
 * spell and for the weather, and the line shown while aiming. The layouts are mostly empty frames:
 * components receive the icons and labels here and fill them during play. The weather description
 * is split off from its popup, so that any column can be made into one.
 */
#include "battle/flow/CastlePanel.h"
#include "battle/flow/SpellAimHint.h"
#include "battle/flow/SpellItem.h"
#include "battle/flow/SpellPopup.h"
#include "battle/flow/WeatherPopup.h"
#include "scenes/battle/Hud.h"
#include "scenes/battle/Magic.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kSpellIconSize = 112;

// The slot number goes only into the node's name; nothing here ties the card to a particular
// spell.
SpellItem& AddSpellButton(Node grid, int slot) {
  const Node card = AddBox(grid, "Spell" + std::to_string(slot));
  SpellItem& item = card.Add<SpellItem>();
  item.canvasGroup = card.Add<CanvasGroup>();
  item.selectedSprite = "spells/icons/selected";
  item.unlockedFrameSprite = "spells/slot";
  item.lockedFrameSprite = "spells/slot-locked";

  // Lies beneath spellBack, so it comes into view only where that card is not drawn.
  AddImage(card, "ui/card-locked").Fill().Tint(Color().WithAlpha(0.5f));
  item.spellBack = AddImage(card, "ui/card").Fill();
  item.selection = AddHalo(card).Hidden();
  const Node socket = AddBox(card).Size(kSpellIconSize).At(Align::top, {0, -10});
  item.frame = AddImage(socket).Fill();
  const Node face = AddBox(socket, "Face").Fill();
  // The icon and the cost are both inside this node, so whatever is done to spellMask reaches them
  // together.
  item.spellMask = face;
  item.icon = AddImage(face).Fill();
  item.cost = AddLabel(AddIcon(face, "icons/mana", 68).CentredAt(Align::bottom_right, {2, 30}), {}, Style::number)
                  .Fill({0, 16, 6, 0})
                  .FontSize(27);
  item.spellName = AddLabel(card, {}, Style::label).Along(Align::bottom, 34, {10, 0, 10, 9}).FontSize(25);

  item.button = card.OnClick(item, &SpellItem::TapOnSpell);
  // The card has its own frames for locked and unlocked, so the button is told not to grey it.
  item.button->greysOut = false;
  return item;
}

// Returns the bar and not the row, because callers look up "Fill" and "Label" among the bar's
// children.
Node AddGauge(Node parent, Sprite icon, Sprite fill) {
  const Node row = AddRow(parent, 6);
  AddIcon(row, icon, 48);
  return AddBar(row, fill).Grow();
}

void BuildCastlePanel(const Hud& hud) {
  const PageOfPanel page = AddSidePage(hud, "CastlePanel", {"Spells", "castle"});
  hud.ui.castlePanel = page.root;
  CastlePanel& panel = page.root.Add<CastlePanel>();
  page.body.Column(8);

  const Node health = AddGauge(page.body, "icons/heart", "ui/bar-red");
  panel.healthBar = health["Fill"];
  // Renamed after the lookup; from here on the label is found as "Health".
  panel.healthText = health["Label"].Named("Health");
  const Node mana = AddGauge(page.body, "icons/mana", "ui/bar-blue");
  panel.manaBar = mana["Fill"];
  panel.manaText = mana["Label"].Named("Mana");

  const Node noMagic = AddCard(page.body).Named("NoMagic").Grow().Aligned(Align::centre);
  AddIcon(noMagic, "buildings/mage-guild", 320);
  AddLabel(noMagic, {"Spells", "no_magic"});
  panel.noMagicTextObj = noMagic;

  // Two cells of 198 and a gap of 8 make 404, the full width of a side page's body.
  const Node grid = AddBox(page.body, "Spells").Grid({198, 161}, 8, 2);
  // Cards are added in slot order, so an index into spellItems is the slot number.
  for (int slot = 0; slot < DataManager::kSpellSlotCount; ++slot) {
    panel.spellItems.push_back(AddSpellButton(grid, slot));
  }
}

void BuildSpellPopup(const Hud& hud) {
  const Node board = AddPopup(hud, "SpellPopup");
  // The component goes on the popup layer, since the board that AddPopup returns is hidden until
  // it is needed.
  SpellPopup& popup = hud.popupLayer.Add<SpellPopup>();
  hud.popups.spell = popup;
  popup.popup = board;

  const Node heading = AddRow(board, 20);
  popup.icon = AddIcon(heading, {}, 120);
  popup.spellName = AddLabel(heading, {}, Style::button).Aligned(Align::left).Grow();
  popup.spellDescription = AddLabel(AddCard(board)).Aligned(Align::left);
  const Node footer = AddRow(board, 24);
  popup.cost = AddAmount(AddWell(footer).Height(72).Width(160), "icons/mana")["Label"];
  AddButton(footer, {"Spells", "cast"}).Named("CastSpell").Grow().OnClick(popup, &SpellPopup::UseSpell);
}

// The component sits on the controls and stays active while the plate is hidden. BuildMission
// later finds the "AimView" box by its name, so the two must agree.
void BuildAimHint(const Hud& hud) {
  SpellAimHint& hint = hud.controls.Add<SpellAimHint>();
  // A bare image, so that an aim can begin on it.
  const Node plate = AddImage(hud.controls, "ui/panel").Named("AimHint").Row(16).Pad({22, 18, 36, 18});
  hint.plate = plate.At(Align::bottom, {0, 24}).Hidden();
  hint.icon = AddIcon(plate, {}, 64);
  hint.text = AddLabel(plate, {}, Style::name);
  // The field between the top bar and the hint, where a spell's first aim is kept.
  AddBox(hud.controls, "AimView").Fill({0, 80, 0, 140});
}

}  // namespace

void BuildWeatherStat(Object& object) {
  const Node strip = AddStrip(Node(object).Row()).Grow();
  // Added to the root object itself, so each copy of the template carries its WeatherStat at the
  // top.
  WeatherStat& row = object.Add<WeatherStat>();
  row.icon = AddIcon(strip, {}, 48);
  row.stat = AddLabel(strip).Aligned(Align::left).Grow();
  row.value = AddLabel(strip, {}, Style::number);
}

WeatherPopup& AddWeatherDescription(Node column) {
  WeatherPopup& popup = column.Add<WeatherPopup>();
  const Node heading = AddRow(column, 16);
  popup.icon = AddIcon(heading, {}, 88);
  popup.title = AddLabel(heading, {}, Style::button);
  // Left empty here: the rows come from statPrefab, one for each stat to be shown.
  popup.statParent = AddColumn(column, 8);
  popup.statPrefab = {"WeatherStat", BuildWeatherStat};
  return popup;
}

void BuildMagicPanels(const Hud& hud) {
  BuildCastlePanel(hud);
  BuildSpellPopup(hud);
  hud.popups.weather = AddWeatherDescription(AddPopup(hud, "WeatherPopup", 680));
  BuildAimHint(hud);
}

}  // namespace wk
