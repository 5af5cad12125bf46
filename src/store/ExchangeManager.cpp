/*
 * Drives the exchange view, where two rows of cards choose the materials and a slider and step
 * buttons choose the amount. A new selection or a change of the balance refreshes the whole view,
 * which also puts the amount back to the least that can be traded. The rates on the cards and the
 * trade that is made come from the same saved research factors. Every amount passes through one
 * method, which keeps both counts and their texts in agreement.
 */
#include "store/ExchangeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/config/ExchangeRates.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kDimmed = 0.3f;

Sprite IconOf(ResourceType material) { return DataManager::setting->resourceDatas[material].icon; }

}  // namespace

void ExchangeItem::SelectCard() {
  ExchangeManager& view = *ExchangeManager::instance;
  isMy ? view.SelectResourceToGive(resourceIndex) : view.SelectResourceToGet(resourceIndex);
}

void ExchangeItem::UpdateSelectedState() {
  const ExchangeManager& view = *ExchangeManager::instance;
  back->sprite = resourceIndex == (isMy ? view.selectedMyRes : view.selectedGetRes) ? selected : deselected;
}

const PerMaterial<float>& ExchangeManager::CourceByIndex(ResourceType material) {
  return DataManager::setting->shop.exchangeCource[material];
}

float ExchangeManager::ResourceCountByIndex(ResourceType material) {
  return DataManager::instance->resources[material];
}

void ExchangeManager::SetScienceParams() {
  for (const ResourceType material : kMaterials) addCourceMult[material] = LearnedCourceMult(material);
}

// Passes the saved factor instead of using the Trade constructor that reads the research anew, so
// the exchange is made at the rate behind the card.
Trade ExchangeManager::TradeFor(ResourceType get) const {
  return {selectedMyRes, get, ExchangeRate(CourceByIndex(selectedMyRes)[get], addCourceMult[get])};
}

void ExchangeManager::OnEnable() {
  // Comes first, because Refresh makes the cards update themselves and they reach the view through
  // `instance`.
  instance = this;
  SetScienceParams();
  selectedMyRes = ResourceType::gold;
  selectedGetRes = ResourceType::wood;
  Refresh();
  Listen(EventManager::OnChangeResources, &ExchangeManager::Refresh);
}

void ExchangeManager::SelectResourceToGive(ResourceType resIndex) {
  selectedMyRes = resIndex;
  // The two sides must differ. Giving gold while gold is to be got moves the other side to wood; a
  // clash over another material moves it to gold.
  if (selectedGetRes == resIndex) {
    selectedGetRes = resIndex == ResourceType::gold ? ResourceType::wood : ResourceType::gold;
  }
  Refresh();
}

void ExchangeManager::SelectResourceToGet(ResourceType resIndex) {
  if (resIndex == selectedMyRes) return;
  selectedGetRes = resIndex;
  Refresh();
}

void ExchangeManager::Refresh() {
  SetupGivePanel();
  SetupGetPanel();
  UpdateSelectedState();
  UpdateExchanger();
}

void ExchangeManager::SetupGivePanel() {
  for (const Handle<ExchangeItem>& card : myItems) {
    card->text->text = FloatText(ResourceCountByIndex(card->resourceIndex));
  }
}

void ExchangeManager::SetupGetPanel() {
  for (const Handle<ExchangeItem>& card : courceItems) {
    const bool offered = card->resourceIndex != selectedMyRes;
    const float rate = TradeFor(card->resourceIndex).rate;
    // Only the text is rounded: a rate of 0.4567 is shown as 0.46, while the trade keeps the full
    // rate.
    card->text->text = offered ? "1 : " + FloatText(RoundToInt(rate * 100) / 100.f) : "--";
    card->back->color.a = card->icon->color.a = offered ? 1 : kDimmed;
    card->back->Owner().Require<Button>().interactable = offered;
  }
}

void ExchangeManager::UpdateSelectedState() {
  for (const auto* row : {&myItems, &courceItems}) {
    for (const Handle<ExchangeItem>& card : *row) card->UpdateSelectedState();
  }
}

void ExchangeManager::UpdateExchanger() {
  // Asking for 1 settles on one step, or on 0 when the balance is smaller than that. The slider's
  // lower end and the state of the controls below follow from the result, so this has to run
  // before them.
  SetExchangeCount(1);
  giveIcon->sprite = IconOf(selectedMyRes);
  getIcon->sprite = IconOf(selectedGetRes);
  exchangeSlider->minValue = giveCount;
  exchangeSlider->maxValue = std::floor(ResourceCountByIndex(selectedMyRes));
  exchangeSlider->SetValueQuietly(giveCount);
  exchangeSlider->interactable = exchangeButton->interactable = giveCount > 0;
}

// Raises a small wish to one step, then falls to 0 if the balance cannot pay for it. At a rate of
// 0.3 a wish for 1 becomes 4, and with only 3 in hand it becomes 0.
void ExchangeManager::SetExchangeCount(int wanted) {
  const Trade trade = Chosen();
  giveCount = std::max(wanted, trade.Step());
  if (ResourceCountByIndex(selectedMyRes) < giveCount) giveCount = 0;
  getCount = trade.Yield(giveCount);
  giveCountText->text = std::to_string(giveCount);
  getCountText->text = std::to_string(getCount);
}

void ExchangeManager::OnMoveSlider() { SetExchangeCount(RoundToInt(std::floor(exchangeSlider->Value()))); }

void ExchangeManager::StepBy(int steps) {
  const int wanted = giveCount + steps * Chosen().Step();
  // A step past either end is ignored, not cut short: with steps of 4 and a range of 4 to 10,
  // pressing on from 4 stops at 8, and the slider alone reaches 10. At a count of 0 both
  // directions are refused.
  if (wanted < exchangeSlider->minValue || wanted > exchangeSlider->maxValue) return;
  SetExchangeCount(wanted);
  exchangeSlider->SetValueQuietly(giveCount);
}

}  // namespace wk
