#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

// Keeps a text at "energy/cap".
class EnergyIndicator : public Component {
 public:
  Handle<Text> energyText;

  void UpdateEnergy();

  void OnEnable() override;
};

// For a button that makes a gift of one potion.
class GetEnergyPotion : public Component {
 public:
  void GetOneEnergyPotion();
};

// A bar that fills and flashes while the buttons under it wait.
class EnergyRestoredPanel : public Component {
 public:
  Handle<CanvasGroup> buttonGroup, glowGroup;
  Handle<Image> fill;
  Handle<Object> blockPanel;

  Routine AnimationCor();
};

}  // namespace wk
