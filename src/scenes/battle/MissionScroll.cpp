/*
 * Builds the scroll window for the next mission: a mission card and, below it, a row of buttons to
 * replay for an advert, go on to the next mission or restart. The window is handed to the
 * UIManager as its ScrollPanel, and the buttons with their price labels to the card. The button
 * handlers look up GameManager::instance at the moment of the click, so nothing of the game has to
 * be passed in here.
 */
#include "battle/flow/GameManager.h"
#include "campaign/MissionDescription.h"
#include "engine/ui/Canvas.h"
#include "scenes/MissionCard.h"
#include "scenes/battle/HudParts.h"

namespace wk {
namespace {

// The price's label is renamed "Energy", so that callers can fetch it with button["Energy"]
// without meeting the button's own "Label".
Node AddPricedButton(Node row, const char* name, const char* key) {
  const Node button = AddButton(row, {"Hud", key}, Face::fight).Named(name).Width(400);
  AddAmount(button, "icons/energy").Named("Price")["Label"].Named("Energy").FontSize(40);
  return button;
}

}  // namespace

void BuildMissionScroll(const Hud& hud) {
  const WindowParts window = AddScrollFrame(hud.windows, "MissionScroll", {}, {1240, 860});
  window.root.Add<Canvas>(kScrollOrder);
  const Node shade = AddTint(window.root, "Shade").OnClick(hud.ui, &UIManager::CloseNextMissionDescriptionPanel);
  // The frame is already there, so the shade has to go first among its siblings; last, it would
  // cover the scroll and take its clicks.
  shade->SetSiblingIndex(0);
  shade->SetActive(true);
  window.close.OnClick(hud.ui, &UIManager::CloseNextMissionDescriptionPanel);
  hud.ui.ScrollPanel = window.root;

  MissionDescription& card = AddMissionCard(window);
  const Node buttons = AddRow(window.body, 24, Align::right);
  const Node free = AddButton(buttons, {"ScrollPanel", "15"}, Face::secondary, "icons/video").Named("RestartForAd");
  card.restartMissionForAdsButton = free.Width(420).OnClick([] { GameManager::instance->RestartMissionForAds(); });
  const Node next = AddPricedButton(buttons, "NextMission", "fight");
  card.nextMissionButton = next.OnClick([] { GameManager::instance->LoadNextMission(); });
  card.energyPriceText = next["Energy"];
  const Node again = AddPricedButton(buttons, "RestartMission", "restart");
  card.restartMissionButton = again.OnClick([] { GameManager::instance->RestartScene(); });
  card.energyPriceText_restartForEnergy = again["Energy"];
}

}  // namespace wk
