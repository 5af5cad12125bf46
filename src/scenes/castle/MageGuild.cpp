/*
 * Builds the mage guild window: the battle slots in an arc, a book with a cell for each spell, and
 * a side with the details of a spell or a hint. All parts report to one MagicPanelManager on the
 * window's root. Slots and book cells come from the same template and differ in their component
 * and sprites. The menu button and the modal for a guild that is not built are made here too.
 */
#include "castle/MagicPanelManager.h"
#include "scenes/castle/Hall.h"
#include "scenes/castle/UpgradeWindowLayout.h"
#include "scenes/kit/Readouts.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Kind needs the fields selection, frame, icon and button, and a SelectSlot method. MenuSpellSlot
// and SpellStorageItem are the two used here.
template <class Kind>
Kind& AddSpellCell(Node parent, std::string name, float size) {
  const Node node = AddBox(parent, std::move(name)).Size(size);
  Kind& cell = node.Add<Kind>();
  cell.selection = AddHalo(node);
  cell.frame = AddImage(node).Fill();
  cell.icon = AddIcon(node).Fill(2);
  cell.button = node.Add<Button>();
  cell.button->onClick.Add(&cell, &Kind::SelectSlot);
  return cell;
}

// The slots float in an arc.
void AddLoadout(Node room, MagicPanelManager& magic) {
  const Node arc = AddBox(room, "Loadout").Grow();
  for (int index = 0; index < DataManager::kSpellSlotCount; ++index) {
    // The signed distance from the middle of the row. With five slots it runs from -2 to 2, so x
    // goes from -380 to 380, while y is 66 in the middle and 66 - 4 * 11 = 22 at the ends. An even
    // count gives halves, and the arc stays centred.
    const float across = static_cast<float>(index) - (DataManager::kSpellSlotCount - 1) / 2.f;
    auto& slot = AddSpellCell<MenuSpellSlot>(arc, "Slot" + std::to_string(index), 148);
    const Node node = Node(slot.Owner()).At(Align::centre, {across * 190, 66 - across * across * 11});
    // Made after the halo, frame and icon, so it would cover them; index 0 moves it behind all
    // three.
    AddGlow(node, 330, Color::Hex(0x9B7BFF, 0.45f))->SetSiblingIndex(0);
    // Replaces the inset of 2 that the template gave the icon.
    Node(slot.icon->Owner()).Fill(8);
    slot.spellTitle = AddLabel(node, {}, Style::name)
                          .FontSize(25)
                          .Wrap()
                          .Size(180, 64)
                          .Aligned(Align::top)
                          .CentredAt(Align::bottom, {0, -40});
    slot.normalSprite = "spells/slot";
    slot.emptySprite = "halls/sigil";
    slot.lockedSprite = "halls/sigil-locked";
    slot.normalColor = Palette::main;
    slot.emptyColor = Color::Hex(0xB9A8E8);
    magic.battleSlots.push_back(slot);
  }
}

void AddGrimoire(Node room, MagicPanelManager& magic) {
  const Node book = AddImage(room, "halls/grimoire").Size(1060, 400).Column(6).Pad({60, 34, 60, 40});
  const Node pages = AddRow(book, 110).Grow();
  // Counts the spells in the settings, so a new spell gets a cell without a change here. The cells
  // are only numbered; no spell is bound to them at this point.
  const int spells = static_cast<int>(DataManager::setting->spellSettingsDict.size());
  // Three cells of 124 and two gaps of 12 take 396 of the 400.
  const Node left = AddBox(pages).Width(400).Grid({124, 124}, 12, 3).Aligned(Align::centre);
  const Node right = AddBox(pages).Width(400).Grid({124, 124}, 12, 3).Aligned(Align::centre);
  for (int index = 0; index < spells; ++index) {
    // The first half goes to the left page, and so does the odd one: of 21 spells, indices 0 to 10
    // go left because 2 * 10 < 21, and the other 10 go right.
    auto& cell =
        AddSpellCell<SpellStorageItem>(2 * index < spells ? left : right, "Spell" + std::to_string(index), 124);
    cell.slotEmpty = "halls/sigil-ink";
    magic.storageSlots.push_back(cell);
  }
}

void AddSpellDetails(Node side, MagicPanelManager& magic) {
  const Node panel = AddDetailsPanel(side, "sciences/backdrop").Named("Details");
  magic.sidepanelContent = panel;
  // Icon and Name are found by the names that AddDetailsPanel gives them; a rename there has to be
  // repeated here.
  magic.spellIcon = panel["Icon"].Fill({140, 16, 140, 18});
  magic.sidepanelTitle = panel["Name"];
  const Node facts = AddWell(panel).Pad({20, 2});
  const Node element = AddAmount(facts);
  magic.elementIcon = element["Icon"];
  magic.elementText = element["Label"];
  magic.manaCostText = AddAmount(facts, "icons/mana")["Label"];
  magic.descriptionText = AddLabel(panel).FontSize(26);
  AddHeading(panel, {"Magic", "11"});
  magic.statsContainer = AddColumn(panel, 0).Named("Stats");
  magic.statsItemPref = {"Stat", BuildStatRow};
  AddBasis(panel, "before_research_weather");
  // Made without words: the label is handed to the manager along with the button, so one button
  // can serve for more than one action.
  const Node button = AddButton(panel, {}).Named("Move").Width(440);
  magic.sidepanelButton = button.OnClick(magic, &MagicPanelManager::PressSidepanelButton);
  magic.sidepanelButtonText = button["Label"];
}

}  // namespace

void AddMageGuild(const Menu& menu) {
  const WindowParts window = menu.Window("Magic", {"Magic", "title"});
  MagicPanelManager& magic = window.root.Add<MagicPanelManager>();
  const HallParts hall = LayOutHall(window.body, "halls/observatory");
  const Node room = AddColumn(hall.room, 0).Fill({20, 18, 20, 6});
  const Node counts = AddRow(room);
  const Node listed = AddAmount(AddWell(counts).Pad({20, 4}), "icons/book", {}, Style::label);
  magic.learnedSpellsCountText = listed["Label"].Named("Listed");
  AddSpring(counts);
  const Node mana = AddAmount(AddWell(counts).Pad({20, 4}), "icons/mana", {"Magic", "mana"}, Style::label);
  // The number is a label of its own, so writing it leaves the word "mana" beside it alone.
  magic.totalManaText = AddLabel(mana, {}, Style::number);
  AddLoadout(room, magic);
  AddGrimoire(room, magic);
  AddSpellDetails(hall.side, magic);
  magic.sidepanelHint = AddHintPanel(hall.side, "buildings/mage-guild", {"Magic", "choose"}, {"Magic", "choose_hint"});

  AddNotBuiltModal(menu, "Mage Guild Info", "Magic", "buildings/mage-guild", &MenuManager::ShowMageGuildBuilding);
  const Node opener = menu.Opener("MagicButton", kMageGuildIndex);
  // The click goes through MageGuildButton instead of the plain OpenWith that the other halls use.
  opener.OnClick(opener.Add<MageGuildButton>(), &MageGuildButton::OpenMageGuild);
}

}  // namespace wk
