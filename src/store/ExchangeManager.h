#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "store/Exchange.h"

namespace wk {

class Button;
class Image;
class Slider;
class Text;

// A material's card in either row of the exchange.
class ExchangeItem : public Component {
 public:
  ResourceType resourceIndex = ResourceType::gold;
  bool isMy = false;  // in the row of what is given
  Handle<Text> text;
  Handle<Image> back, icon;
  Sprite selected, deselected;

  void SelectCard();
  void UpdateSelectedState();
};

// The shop's second view: the player chooses what to give, what to get and how much.
class ExchangeManager : public Component {
 public:
  static inline Handle<ExchangeManager> instance;

  Handle<Text> giveCountText, getCountText;
  Handle<Image> giveIcon, getIcon;
  Handle<Slider> exchangeSlider;
  Handle<Button> exchangeButton;
  // Both in the order of kMaterials.
  std::vector<Handle<ExchangeItem>> myItems, courceItems;

  ResourceType selectedMyRes = ResourceType::gold;
  ResourceType selectedGetRes = ResourceType::wood;
  int giveCount = 0;
  int getCount = 0;
  // The research as of the opening, so that the rates on the cards hold while they are shown.
  PerMaterial<float> addCourceMult = PerMaterial<float>::All(1);

  // What one unit of it buys of each material, before research and the market's cut.
  static const PerMaterial<float>& CourceByIndex(ResourceType material);
  static float ResourceCountByIndex(ResourceType material);

  void SetScienceParams();
  void SelectResourceToGive(ResourceType resIndex);
  void SelectResourceToGet(ResourceType resIndex);
  void OnMoveSlider();
  void AddGiveResource() { StepBy(1); }
  void RemoveGiveResource() { StepBy(-1); }
  void DoExchange() { Exchange(Chosen(), giveCount); }

  void OnEnable() override;

 private:
  Trade TradeFor(ResourceType get) const;
  Trade Chosen() const { return TradeFor(selectedGetRes); }
  void Refresh();
  void SetupGivePanel();
  void SetupGetPanel();
  void UpdateSelectedState();
  void UpdateExchanger();
  void SetExchangeCount(int wanted);
  void StepBy(int steps);
};

}  // namespace wk
