/*
 * Builds three energy windows that share a frame, a close handler and a large figure. Two are for
 * a shortage: one trades a potion for energy, the other leads to the shop, and both begin their
 * button row with the ad offer. The third reports the restored energy. Numbers that change are
 * left blank here, and their labels are handed to the overlay or to an indicator that fills them
 * in.
 */
#include "castle/EnergyViews.h"
#include "frame/SingletoneCanvasManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "store/MissionAdsButton.h"

namespace wk {
namespace {

// Ties the cross to ClosePanel for all three windows, so a window built through here needs no
// close wiring of its own.
WindowParts AddEnergyModal(Node canvas, SingletoneCanvasManager& overlay, std::string name, const char* titleKey) {
  const WindowParts window = AddModal(canvas, std::move(name), {"SingletoneModals", titleKey}, 1080);
  window.close.OnClick(overlay, &SingletoneCanvasManager::ClosePanel);
  return window;
}

// A large picture over its number, "Label".
Node AddFigure(Node parent, Sprite picture) {
  const Node figure = AddColumn(parent, 4).Width(210);
  const Node holder = AddBox(figure).Size(190);
  AddGlow(holder, 300, Color::Hex(0x5FB8F0, 0.6f)).At(Align::centre);
  AddIcon(holder, picture).Fill(8);
  AddLabel(figure, {}, Style::number).FontSize(40);
  return figure;
}

// Both shortage windows offer the hourly free start.
Node AddShortageButtons(Node body) {
  // The row is returned with the ad button already in it, so what a caller adds next stands after
  // that button.
  const Node buttons = AddRow(body, 28).Named("Buttons");
  const Node watch = AddButton(buttons, {}, Face::secondary, "icons/swords").Named("PlayForAd").Width(520);
  MissionAdsButton& ads = watch.Add<MissionAdsButton>();
  ads.text = watch["Label"];
  // The component is added before this line because the click needs it as its target; the button
  // is then stored back in the same component.
  ads.button = watch.OnClick(ads, &MissionAdsButton::ShowAdsForMissionWithoutEnergy);
  ads.canvasGroup = watch.Add<CanvasGroup>();
  return buttons;
}

}  // namespace

Node AddEnergyRestore(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddEnergyModal(canvas, overlay, "Energy Restore", "no_energy_title");
  const Node trade = AddRow(window.body, 30);
  // The label is fetched by its general name first and renamed afterwards. Two figures stand in
  // this row, and the new names tell their numbers apart.
  overlay.curPotionsText = AddFigure(trade, "items/energy-potion")["Label"].Named("Potions");
  AddIcon(trade, "ui/arrow-right", 80);
  overlay.energyText = AddFigure(trade, "icons/energy")["Label"].Named("FullEnergy");
  AddLabel(window.body, {"SingletoneModals", "energy_restore_text"}, Style::message);
  // Created without text, since the overlay gets the label below and supplies the wording.
  const Node use = AddButton(AddShortageButtons(window.body), {}).Named("UsePotion").Width(400);
  use.OnClick(overlay, &SingletoneCanvasManager::UseEnergyPotion);
  overlay.usePotionText = use["Label"];
  return window.root;
}

Node AddEnergyBuy(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddEnergyModal(canvas, overlay, "Energy Buy", "no_energy_title");
  const Node left = AddFigure(window.body, "icons/energy")["Label"].Named("EnergyLeft");
  // The indicator sits on the very label it writes to, so this number does not pass through a
  // field of the overlay.
  left.Add<EnergyIndicator>().energyText = left;
  AddLabel(window.body, {"SingletoneModals", "energy_buy_text"}, Style::message);
  AddButton(AddShortageButtons(window.body), {"SingletoneModals", "to_shop"}, Face::confirm, "icons/shop")
      .Named("ToShop")
      .Width(400)
      .OnClick([] { SingletoneCanvasManager::instance->GoToWindow("Shop"); });
  return window.root;
}

Node AddEnergyRestored(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddEnergyModal(canvas, overlay, "Energy Restored", "energy_restored_title");
  overlay.energyRestoredText = AddFigure(window.body, "icons/energy")["Label"].Named("FullEnergy");
  AddLabel(window.body, {"SingletoneModals", "energy_restored_text"}, Style::message);
  AddButton(window.body, {"MainMenuInterface", "ok"})
      .Named("Ok")
      .OnClick(overlay, &SingletoneCanvasManager::ClosePanel);
  return window.root;
}

}  // namespace wk
