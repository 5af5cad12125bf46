/*
 * Builds the storage window: four tabs above shelves of item cells, and a side with the details of
 * an item or a hint. AddStorage puts a StorageManager on the window's root and gives it the tabs,
 * the rack and the panels. The cells are made once, up front, and the tabs share them. The modal
 * for a missing academy is made here as well.
 */
#include "castle/StorageManager.h"
#include "scenes/castle/Hall.h"
#include "scenes/castle/UpgradeWindowLayout.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr int kCellsOnShelf = 5;
// Keeps the rack from looking bare: there are at least 3 * 5 = 15 cells, however few volumes the
// game has.
constexpr int kFewestShelves = 3;

void AddStorageCell(Node shelf, int index) {
  const Node cell = AddBox(shelf, "Item" + std::to_string(index)).Size(150);
  StorageItem& item = cell.Add<StorageItem>();
  item.selected = AddHalo(cell);
  item.back = AddImage(cell).Fill();
  item.defaultBack = "halls/niche";
  // Works as a shadow of the icon. Its insets add up to 40 each way, as the icon's 20 on each side
  // do, so both are 110 wide and high, but this one is shifted by 4 and 8. It is added first to
  // lie behind the icon.
  item.glow = AddIcon(cell).Fill({24, 28, 16, 12}).Tint(Palette::ink.WithAlpha(0.35f));
  item.icon = AddIcon(cell).Fill(20);
  item.addIcon = AddIcon(cell, {}, 68).At(Align::top_left, {-4, 4});
  const Node count = AddWell(cell).At(Align::bottom_right, {-4, 4}).Pad({14, 2});
  item.countObj = count;
  item.countText = AddLabel(count, {}, Style::number).Named("Count");
  item.button = cell.Add<Button>();
  cell.Get<Button>().onClick.Add(&item, &StorageItem::SelectItem);
}

// There is a cell for every volume of the game, which is the most that one tab can hold.
Node AddShelves(Node room) {
  const int volumes = static_cast<int>(DataManager::setting->volumeSettings.size());
  // Rounds up to whole shelves: 23 volumes give (23 + 4) / 5 = 5, and 12 give 16 / 5 = 3. With no
  // volumes the division gives 0 and the minimum applies.
  const int shelves = std::max(kFewestShelves, (volumes + kCellsOnShelf - 1) / kCellsOnShelf);
  const Node rack = AddColumn(room, 56).At(Align::centre, {0, 50});
  for (int row = 0; row < shelves; ++row) {
    const Node shelf = AddRow(rack, 22);
    // Added before the cells so that they stand in front of the board. Five cells of 150 with gaps
    // of 22 take 838 of its 940.
    AddImage(shelf, "halls/shelf").Size(940, 80).CentredAt(Align::bottom, {0, -34});
    // Cells are numbered on from shelf to shelf: row 2, column 3 is "Item13".
    for (int column = 0; column < kCellsOnShelf; ++column) AddStorageCell(shelf, row * kCellsOnShelf + column);
  }
  return rack;
}

StorageTabItem& AddStorageTab(Node tabs, const char* name, Sprite icon) {
  const Node tab = AddTab(tabs, {"Storage", name}, icon).Named(name);
  StorageTabItem& item = tab.Add<StorageTabItem>();
  // Must be set before the next two statements, which reach the look and the event through it.
  item.toggle = tab;
  item.selectedObj = item.toggle->onLook;
  item.toggle->onValueChanged.Add(&item, &StorageTabItem::SelectTab);
  return item;
}

void AddItemDetails(Node side, StorageManager& storage) {
  const Node panel = AddDetailsPanel(side, "halls/velvet").Named("Details").Column(18);
  storage.infoPanel = panel;
  storage.itemIcon = panel["Icon"].At(Align::centre).Size(240);
  storage.itemName = panel["Name"];
  storage.itemDescription = AddLabel(panel).Height(150);
  storage.volumUpLevelText = AddLabel(panel, {}, Style::number).Named("Progress");
  const Node use = AddFadingButton(panel, {}, Face::confirm).Named("Use").Width(440);
  storage.useItemButton = use.OnClick(storage, &StorageManager::UseItem);
  storage.useItemButtonText = use["Label"];
}

}  // namespace

void AddStorage(const Menu& menu) {
  const WindowParts window = menu.Window("Storage", {"Storage", "title"});
  StorageManager& storage = window.root.Add<StorageManager>();
  const HallParts hall = LayOutHall(window.body, "halls/cellar");
  const Node tabs = AddTabs(hall.main).Height(68);
  // LayOutHall has already put the room into this column, so the tabs are moved to the front to
  // stand above it.
  tabs->SetSiblingIndex(0);
  storage.itemsTab = AddStorageTab(tabs, "items", "icons/storage");
  storage.volumesTab = AddStorageTab(tabs, "volumes", "icons/book");
  storage.artifactsTab = AddStorageTab(tabs, "artifacts", "icons/artifact");
  storage.scrollsTab = AddStorageTab(tabs, "scrolls", "icons/scroll");
  storage.itemParent = AddShelves(hall.room);
  storage.itemCountText = AddLabel(AddWell(hall.room).At(Align::bottom, {0, 16}), {}, Style::label).Named("Total");
  AddItemDetails(hall.side, storage);
  // Fills the same side as the details, so only one of the two should be active.
  storage.emptyPanel = AddHintPanel(hall.side, "items/chest", {"Storage", "empty"}, {"Storage", "empty_hint"});

  AddNotBuiltModal(menu, "Modal No Academy", "Academy", "buildings/academy", &MenuManager::ShowAcademyBuilding);
  menu.OpenWith("StorageButton", "Storage");
}

}  // namespace wk
