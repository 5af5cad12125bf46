/*
 * Builds the shop window: a sidebar of tabs beside a counter that holds a scrolling strip of
 * sections and the exchange view. Each section is created together with its tab, and its cards are
 * handed to the ShopManager in lists. The exchange has a tab of its own kind, because it switches
 * the counter to another view and is no section of the strip. The manager and its static instance
 * are set first, since the later steps store handles in it.
 */
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/shop/ShopParts.h"
#include "state/PlayerData.h"
#include "state/config/ShopSetting.h"
#include "store/ExchangeManager.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

// Used both as the step between rows and as the length of a row.
constexpr int kCardsInRow = 3;

// A plate of the sidebar, with a "Selected" look as red as an open tab.
Node AddSidebarPlate(Node sidebar, const std::string& name, Sprite icon) {
  const Node tab = AddBox(sidebar, name + "Tab").Height(104);
  const Node plate = AddImage(tab, "ui/plate").Named("Plate").Fill().Row(12, Align::left).Pad({18, 0});
  AddImage(plate, "ui/button-small-red").Named("Selected").Fill().Hidden();
  AddIcon(plate, icon, 68);
  AddLabel(plate, {"Shop", name}, Style::name).Aligned(Align::left).Grow();
  tab.Add<Animator>("shop-tab");
  return tab;
}

// The strip and the sidebar while they are being filled.
struct Shelves {
  ShopManager& shop;
  Node sidebar, strip;

  // A column under its "Heading", and its tab.
  Node AddSection(const std::string& name, Sprite icon) const {
    // The name serves three ends: it names the section, forms the text keys, as in "Chests" and
    // "Chests_heading", and names the tab "ChestsTab".
    const Node section = AddColumn(strip, 14).Named(name);
    AddHeading(section, {"Shop", name + "_heading"}).Height(56);

    const Node tab = AddSidebarPlate(sidebar, name, icon);
    ShopTabButton& button = tab.Add<ShopTabButton>();
    button.anim = tab;
    button.item = section;
    // "Selected" lies inside the plate, not directly under the tab, so this lookup relies on the
    // name being found at depth.
    button.selected = tab["Selected"];
    tab.Add<Button>().onClick.Add(&button, &ShopTabButton::SelectTab);
    // Tabs are stored in the order in which the sections are added, which is also their order in
    // the sidebar and the strip.
    shop.shopTabs.push_back(button);
    return section;
  }
};

void AddCardRows(Node section, const std::function<void(Node row, int pack)>& addCard) {
  for (int first = 0; first < kShopPackCount; first += kCardsInRow) {
    const Node row = AddRow(section, 16).Grow();
    // Rows are always filled whole: the second row holds packs 3, 4 and 5. kShopPackCount
    // therefore has to be a multiple of kCardsInRow.
    for (int pack = first; pack < first + kCardsInRow; ++pack) addCard(row, pack);
  }
}

// With `growing`, pack 0 shows heap 1, pack 1 heap 2 and so on, so the packs may not outnumber the
// heaps of AddPackCard. Without it every card shows heap 1.
ShopManager::Cards AddPackCards(Node section, Color light, bool growing = true) {
  ShopManager::Cards cards;
  AddCardRows(section, [&](Node row, int pack) { cards.push_back(AddPackCard(row, growing ? pack + 1 : 1, light)); });
  return cards;
}

void AddSections(const Menu& menu, const Shelves& shelves) {
  ShopManager& shop = shelves.shop;
  const Node chests = shelves.AddSection("Chests", "items/chest-open");
  AddChestCards(AddRow(chests, 16).Grow(), shop);
  shop.actionsObject = chests;
  // The sidebar holds a single plate at this point, that of the chests, so the name can mean no
  // other. Keep this ahead of the next section.
  menu.links.shopOffersAlert = AddBadge(shelves.sidebar["Plate"], "!").Hidden();

  const Node coins = shelves.AddSection("Coins", "icons/coin");
  AddCardRows(coins, AddCoinCard);
  shop.coinObject = coins;

  const Node offer = shelves.AddSection("Offer", "icons/calendar");
  shop.offerTimerText = {AddAmount(offer["Heading"], "icons/time").Named("OfferTimer")["Label"].Width(140)};
  shop.resourceOfferCards = AddPackCards(offer, Color::Hex(0xFF9A50, 0.5f));
  shop.offerObject = offer;

  shop.allResourceOfferCards =
      AddPackCards(shelves.AddSection("Materials", "icons/wood"), Color::Hex(0xB8E070, 0.4f), false);
  shop.drawingOfferCards = AddPackCards(shelves.AddSection("Drawings", "icons/drawing"), Color::Hex(0x5FB8F0, 0.5f));
  shop.talantMedalOfferCards =
      AddPackCards(shelves.AddSection("Medals", "icons/talant-medal"), Color::Hex(0xD080FF, 0.5f));
}

void AddExchangeTab(Node sidebar, ShopManager& shop) {
  const Node tab = AddSidebarPlate(sidebar, "Exchange", "icons/exchange");
  Toggle& toggle = tab.Add<Toggle>();
  // Not a ShopTabButton and not in shopTabs: this tab's "Selected" look is handed to a Toggle,
  // which the manager keeps as exchangerTab.
  toggle.onLook = tab["Selected"];
  tab.OnClick(shop, [&shop] { shop.SwitchToExchanger(true); });
  tab.Add<ShopButton>().Content = tab;
  shop.exchangerTab = toggle;
}

}  // namespace

void AddShop(const Menu& menu) {
  const WindowParts window = menu.Window("Shop", {"MainMenuInterface", "shop"});
  ShopManager& shop = window.root.Add<ShopManager>();
  ShopManager::instance = shop;  // An ad can grant the free chest before the window has ever been awake.
  const Node sidebar = AddColumn(window.body.Row(30), 10).Named("Sidebar").Width(310);
  // The strip and the exchange view both become children of this counter and share its room; the
  // exchange view starts hidden.
  const Node counter = AddStoneBoard(window.body).Grow()["Inside"];

  const Node strip = AddScrollRow(counter, 64).Fill({8, 8});
  shop.shop = strip;
  shop.scrollRect = strip;
  AddSections(menu, {shop, sidebar, strip["Content"].Pad({40, 16, 40, 30})});

  shop.exchangeManager = AddExchangeView(counter);
  // Added after the sections, so the exchange comes last in the sidebar.
  AddExchangeTab(sidebar, shop);
  AddShopModals(menu, shop);

  // The MenuManager is looked up at the click, not while the shop is being built.
  menu.Opener("ShopButton").OnClick([] { MenuManager::instance->OpenShop(ShopOpenPlacement::none); });
  menu.Opener("BuyCoinsButton").OnClick([] { MenuManager::instance->OpenShop(ShopOpenPlacement::coins); });
}

}  // namespace wk
