/*
 * Builds the academy window, where one ScienceManager serves two views over the same board: trees
 * of sciences in tabs, and a list of slots for volumes. The layout comes first, since it supplies
 * the parts that the views fill in. Each view then registers its bar and its scroll area as a
 * group, and the buttons in the bars ask the manager to switch between the groups. Details, modals
 * and the opener in the menu are linked to it last.
 */
#include "castle/ScienceManager.h"
#include "engine/ui/ScrollView.h"
#include "scenes/castle/Hall.h"
#include "scenes/castle/UpgradeTree.h"
#include "scenes/castle/UpgradeWindowLayout.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kRowHeight = 202;
constexpr float kEmblemSize = 200;
constexpr int kVolumeSlots = 10;
constexpr const char* kBackdrop = "sciences/backdrop";

struct Branch {
  const char* name;  // of its tab, and the key of the tab's text
  const char* icon;
  TreePlan plan;
};

// Each plan has a root science and three rows of three. The ids are looked up in the catalogue as
// ScienceSetting, so a new or renamed one must exist there too.
const Branch kBranches[] = {
    {"towers",
     "icons/arsenal",
     {"tower-damage",
      {{{"tower-range", "shot-speed", "tower-speed"},
        {"arrow-damage", "siege-damage", "blast-radius"},
        {"arcane-damage", "aura-duration", "tower-elements"}}}}},
    {"magic",
     "icons/magic",
     {"spell-damage",
      {{{"ice-magic", "fire-magic", "air-magic"},
        {"spell-radius", "spell-speed", "spell-elements"},
        {"life-magic", "earth-magic", "death-magic"}}}}},
    {"economy",
     "icons/gold",
     {"war-chest",
      {{{"timber-train", "stone-train", "rare-supplies"},
        {"prospecting", "deep-shafts", "gem-cutting"},
        {"haggling", "caravans", "surveying"}}}}},
};

Node AddBarOverBoard(const UpgradeWindowParts& parts) {
  const Node bar = AddRow(parts.main, 12).Height(68);
  // The board is already a child of main, so the bar has to be moved to the front to stand before
  // it. This runs once for each view, and each bar belongs to its view's group.
  bar->SetSiblingIndex(0);
  return bar;
}

void AddSkillsView(const Menu& menu, const UpgradeWindowParts& parts, ScienceManager& academy) {
  const Node bar = AddBarOverBoard(parts);
  const Node tabs = AddTabs(bar).Height(68).Grow();
  const Node toVolumes = AddSmallButton(bar, {"Academy", "volumes"}, Face::secondary, "icons/book").Size(240, 68);
  toVolumes.Named("ToVolumes").OnClick(academy, &ScienceManager::SwitchToVolumes);
  menu.links.academyVolumeButtonAlert = AddBadge(toVolumes, "!").Hidden();
  // Uses academy.scrollRect, which must be set before this call.
  academy.skillInterface = {bar, academy.scrollRect->Owner()};

  // AddTree gets this to make the tiles of a branch. Each tile is sized for its own science's
  // number of levels and is also listed in academy.items, across all branches.
  const TileMaker makeTile = [&](Node node, const std::string& id) -> UpgradeTile& {
    const auto& science = DataManager::setting->catalog.At<ScienceSetting>(id);
    auto& tile = MakeTile<SkillTile>(node, kBackdrop, std::ssize(science.buildScienceLevels));
    tile.setting = &science;
    academy.items.push_back(tile);
    return tile;
  };
  for (const Branch& branch : kBranches) {
    const Node tab = AddTab(tabs, {"Academy", branch.name}, branch.icon).Named(branch.name);
    ScienceTabItem& item = tab.Add<ScienceTabItem>();
    item.toggle = tab;
    // The tab keeps what AddTree returns, so that selecting it can scroll to its branch.
    item.rectToScroll = AddTree(parts.trees, branch.plan, kRowHeight, makeTile);
    tab.OnClick(item, &ScienceTabItem::SelectItem);
    academy.tabItems.push_back(item);
  }
}

ScienceVolume& AddVolumeCell(Node row, Vec2 place) {
  const Node cell = AddBox(row, "Volume").Size(164).At(Align::centre, place).Clickable();
  ScienceVolume& volume = cell.Add<ScienceVolume>();
  volume.Selection = AddHalo(cell).Hidden();
  volume.Background = AddImage(cell).Fill();
  volume.Icon = AddIcon(cell).Fill(20);
  const Node plus = AddIcon(cell, "icons/plus").Fill(44);
  // A child of the plus, so the hint appears and disappears with it. It lies to the right of the
  // cell, where the skill tiles of a filled slot would be.
  AddLabel(plus, {"Academy", "empty_hint"}, Style::note).Size(720, 76).At(Align::left, {160, 0}).Aligned(Align::left);
  volume.Plus = plus;
  volume.Lock = AddIcon(cell, "icons/lock").Fill(44);
  volume.button = cell;
  volume.VolumeBackEmpty = "ui/card";
  volume.VolumeBackLocked = "ui/card-locked";
  // Keeps the order of itemBackByQuality, so an index means the same quality in both.
  for (const SpriteName& back : DataManager::setting->itemBackByQuality) volume.qualityBackgrounds.emplace_back(back);
  return volume;
}

// A slot has room for the longest chain of any volume, and its tiles for the most levels.
VolumeItem& AddVolumeSlot(Node list, int index) {
  // The two maxima are found apart. With one volume of three skills with up to five levels and
  // another of four skills with two, chain is 4 and levels is 5, so any slot can take either
  // volume. Without volumes both stay 0 and the slot is just its cell.
  int chain = 0, levels = 0;
  for (const VolumeSetting* volume : DataManager::setting->volumeSettings) {
    chain = std::max<int>(chain, volume->volumeSkills.size());
    for (const ScienceSetting* science : volume->volumeSkills) {
      levels = std::max<int>(levels, science->buildScienceLevels.size());
    }
  }

  // One column more than the chain, because column 0 holds the volume itself.
  const TreeGrid grid{chain + 1, kRowHeight};
  const Node row = AddBox(list, "Slot" + std::to_string(index)).Size(grid.Width(), kRowHeight);
  VolumeItem& item = row.Add<VolumeItem>();
  // Must be set before the next line, which reaches the cell's button through it.
  item.volumeSlot = AddVolumeCell(row, grid.Place(0, 0));
  item.volumeSlot->button->onClick.Add(&item, &VolumeItem::SelectItem);
  for (int column = 1; column <= chain; ++column) {
    // Columns count from 1 but the names from 0: column 1 holds "Skill0".
    const Node node = AddTreeTile(row, grid, grid.Place(column, 0)).Named("Skill" + std::to_string(column - 1));
    SkillTile& tile = MakeTile<SkillTile>(node, kBackdrop, levels);
    // The arrow comes from the column before, so the first one starts at the volume. Tile and slot
    // both keep a handle to this same arrow.
    tile.arrows = {AddTreeArrow(row, grid.Place(column - 1, 0), grid.Place(column, 0))};
    item.skillTiles.push_back(tile);
    item.treeArrows.push_back(tile.arrows.front());
  }
  return item;
}

void AddVolumesView(const UpgradeWindowParts& parts, ScienceManager& academy) {
  const Node bar = AddBarOverBoard(parts);
  const auto addCounter = [&](Sprite icon) { return AddAmount(AddWell(bar).Pad({20, 0}), icon, {}, Style::label); };
  // The label is found by its old name and then renamed, so "Label" no longer finds it afterwards.
  academy.unlockedSlotsText = addCounter("icons/lock")["Label"].Named("Unlocked").FontSize(25);
  academy.usingVolumesText = addCounter("icons/book")["Label"].Named("InUse").FontSize(25);
  AddSpring(bar);
  const Node toSkills = AddSmallButton(bar, {"Academy", "sciences"}, Face::secondary, "icons/academy").Size(240, 68);
  toSkills.Named("ToSkills").OnClick(academy, &ScienceManager::SwitchToSkills);

  // Fills the same board as the trees, so only one of the two groups should be visible at a time.
  const Node scroll = AddScrollList(parts.board, 0).Fill();
  const Node list = scroll["Content"].Aligned(Align::top_left).Pad({0, 12});
  for (int index = 0; index < kVolumeSlots; ++index) academy.volumeItems.push_back(AddVolumeSlot(list, index));
  academy.volumeInterface = {bar, scroll};
}

void AddVolumeDetails(Node side, ScienceManager& academy) {
  const Node panel = AddDetailsPanel(side, kBackdrop).Named("VolumeDetails").Column(14);
  academy.volumeSidePanel = panel;
  academy.volumeIcon = panel["Icon"].At(Align::centre).Size(kEmblemSize);
  academy.volumeNameText = panel["Name"];
  academy.volumeDescriptionText = AddLabel(panel);
  academy.volumeUpgradeLevelText = AddLabel(panel, {}, Style::number).Named("Progress");
  AddLabel(panel, {"Academy", "volume_note"}, Style::note);

  const Node remove = AddFadingButton(panel, {"Academy", "remove"}, Face::fight).Named("Remove");
  // Only opens the question; the volume is removed by the confirm button in AddModals.
  academy.volumeSlotButton_remove = remove.OnClick(academy, &ScienceManager::ShowVolumeRemoveAlert);
  // The same node is linked twice, as the button and as the group that fades.
  academy.volumeSlotButtonGroup_remove = remove;
  academy.volumeSlotButton_select =
      AddButton(panel, {"Academy", "select"}).Named("Select").OnClick(&ScienceManager::GetVolumeFromStorage);
}

struct Notice {
  Node icon, text, buttons;
};

// A modal with an empty icon and text, which the manager fills in through its handles, and an
// empty row to which the caller adds the buttons.
Notice AddNotice(const Menu& menu, std::string name, const char* titleKey) {
  const Node body = menu.Modal(std::move(name), {"Academy", titleKey}).body;
  return {AddIcon(body, {}, 180), AddLabel(body, {}, Style::message).Named("Message"), AddRow(body, 24)};
}

void AddModals(const Menu& menu, ScienceManager& academy) {
  AddNotBuiltModal(menu, "Modal Academy Info", "Academy", "buildings/academy", &MenuManager::ShowAcademyBuilding);

  const Notice full = AddNotice(menu, "Modal No Volume Slots", "no_slots_title");
  academy.noSlotsAlertIcon = full.icon;
  academy.noSlotsAlertText = full.text;
  AddButton(full.buttons, {"Academy", "understood"}).Named("Ok").OnClick(menu.manager, &MenuManager::CloseModal);

  const Notice remove = AddNotice(menu, "Modal Remove Volume", "remove_title");
  academy.removeAlertIcon = remove.icon;
  academy.removeAlertText = remove.text;
  // Has no action besides closing the modal, so the volume stays in its slot.
  const Node keep = AddButton(remove.buttons, {"Academy", "keep"}, Face::secondary).Named("Keep");
  const Node confirm = AddButton(remove.buttons, {"Academy", "remove"}, Face::fight).Named("Confirm");
  confirm.OnClick(academy, &ScienceManager::RemoveVolumeFromSlot);
  // Added after RemoveVolumeFromSlot, so confirm has the removal first in its list and the closing
  // second.
  for (const Node button : {keep, confirm}) button.OnClick(menu.manager, &MenuManager::CloseModal);
}

}  // namespace

void AddAcademy(const Menu& menu) {
  const WindowParts window = menu.Window("Academy", {"Academy", "title"});
  ScienceManager& academy = window.root.Add<ScienceManager>();
  const UpgradeWindowParts parts = LayOutUpgradeWindow(window.body, academy, Workers::scientists, kBackdrop);
  // These parts are found by name, so they depend on the names that the shared layout gives its
  // details panel.
  parts.details["UpButton"].OnClick(academy, &ScienceManager::UpScience);
  parts.details["Icon"].At(Align::centre).Size(kEmblemSize);
  AddSkillsView(menu, parts, academy);
  AddVolumesView(parts, academy);
  AddVolumeDetails(parts.side, academy);
  AddModals(menu, academy);

  const Node opener = menu.Opener("AcademyButton", kAcademyIndex);
  opener.OnClick(opener.Add<AcademyButton>(), &AcademyButton::OpenAcademy);
}

}  // namespace wk
