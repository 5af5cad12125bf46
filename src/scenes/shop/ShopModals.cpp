/*
 * Builds the shop's dialogs: the confirmation of a purchase, the notice that a resource is short,
 * and the sheet on which PracticeStore asks about a purchase. All three are put together from
 * AddPurchase and AddChoice, and their parts are found by the names those helpers give. The first
 * two belong to the menu and are filled through handles in its manager. The sheet has a canvas of
 * its own and is filled by a callback that the store holds.
 */
#include "engine/storage/DataFolder.h"
#include "frame/WindowBehaviours.h"
#include "scenes/CanvasOrder.h"
#include "scenes/shop/ShopParts.h"
#include "scenes/start/StartScene.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/PracticeStore.h"
#include "store/PurchaseManager.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

// "Icon" beside its "Count".
Node AddPurchase(Node body) {
  const Node row = AddRow(body, 20).Height(200);
  // AddShowcase grows by default; Grow(0) cancels that so that the fixed size holds beside the
  // count.
  AddShowcase(row, {}, 170, Palette::highlight.WithAlpha(0.5f)).Grow(0).Size(220, 200);
  AddLabel(row, {}, Style::number).Named("Count").FontSize(64);
  return row;
}

// "Cancel" and "Accept".
Node AddChoice(Node body, Words accept) {
  const Node buttons = AddRow(body, 32);
  AddButton(buttons, {"Shop", "cancel"}, Face::secondary).Named("Cancel");
  // The button fits its text but is never narrower than 340, so a short word still gives a broad
  // button.
  AddButton(buttons, std::move(accept)).Named("Accept").Width(kFit).MinWidth(340);
  return buttons;
}

void AddBuyConfirmation(const Menu& menu, ShopManager& shop) {
  const WindowParts modal = menu.Modal("Modal Buy Comfirmation", {"Shop", "confirm_title"});
  AddLabel(modal.body, {"Shop", "confirm_text"}, Style::message);
  const Node purchase = AddPurchase(modal.body);
  menu.manager.buyConfirmationIcon = purchase["Icon"];
  menu.manager.buyConfirmationCountText = purchase["Count"];
  const Node choice = AddChoice(modal.body, {"Shop", "buy"});
  choice["Cancel"].OnClick(menu.manager, &MenuManager::CloseModal);
  // Two handlers on one click, the purchase attached ahead of the closing.
  choice["Accept"].OnClick(shop, &ShopManager::ConfirmBuyItem).OnClick(menu.manager, &MenuManager::CloseModal);
}

void AddNoResource(const Menu& menu) {
  const WindowParts modal = menu.Modal("Modal No Resource", {"Shop", "short_title"});
  const Node purchase = AddPurchase(modal.body);
  // This dialog shows which resource is short but no amount, so the shared row loses its count.
  purchase["Count"].Hidden();
  menu.manager.noResourceIcon = purchase["Icon"];
  AddLabel(modal.body, {"Shop", "short_text"}, Style::message);
  const Node choice = AddChoice(modal.body, {"Shop", "to_coins"});
  choice["Cancel"].OnClick(menu.manager, &MenuManager::CloseModal);
  choice["Accept"].OnClick([] {
    // The dialog is closed before the shop opens at its coins.
    MenuManager::instance->CloseModal();
    MenuManager::instance->OpenShop(ShopOpenPlacement::coins);
  });
}

}  // namespace

void AddShopModals(const Menu& menu, ShopManager& shop) {
  AddBuyConfirmation(menu, shop);
  AddNoResource(menu);
}

void BuildPurchaseSheet(Object& scene) {
  const Node canvas = AddCanvas(scene, "Purchasing", CanvasOrder::platformSheets);
  PracticeStore& store = canvas.Add<PracticeStore>(DataFolder::Get().Path() / "purchases.json");
  const Node sheet = AddTint(canvas, "PurchaseSheet", true);
  // Escape, the close button and "Cancel" all end in PracticeStore::Cancel, so the store hears of
  // each way out.
  sheet.Add<OnPressEscape>().actionOnEscape.Add(&store, &PracticeStore::Cancel);
  store.sheet = sheet;

  const WindowParts modal = AddModal(sheet, "Sheet", {"Shop", "sheet_title"}, 980);
  // The modal itself is switched on once; the store holds the sheet around it as the part to show
  // or hide.
  modal.root->SetActive(true);
  modal.close.OnClick(store, &PracticeStore::Cancel);
  const Node purchase = AddPurchase(modal.body);
  const Handle<Text> price = AddLabel(AddWell(purchase).Height(84), {}, Style::number).Named("Price").FontSize(42);
  AddLabel(modal.body, {"Shop", "no_money"}, Style::message);
  const Node choice = AddChoice(modal.body, {"Shop", "confirm"});
  choice["Cancel"].OnClick(store, &PracticeStore::Cancel);
  choice["Accept"].OnClick(store, &PracticeStore::Confirm);

  const Handle<Image> picture = purchase["Icon"];
  const Handle<Text> count = purchase["Count"];
  // The handles are captured by value, since the callback is called after this function has
  // returned.
  store.showProduct = [=](const Purchasing::Product& product) {
    // The product must be one of the coin packs, for value() throws when there is no pack. Picture
    // and amount are formed as on the coin card: pack 2 shows "items/coins-2" and the amount at
    // index 2.
    const int pack = PurchaseManager::PackOf(product.id).value();
    picture->sprite = "items/coins-" + std::to_string(pack);
    count->text = "x" + std::to_string(DataManager::setting->shop.coinCount[pack]);
    price->text = product.priceText;
  };
}

}  // namespace wk
