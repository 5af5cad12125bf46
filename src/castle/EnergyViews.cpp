/*
 * Shows the player's energy as current and maximum, kept up to date by OnChangeEnergy, grants a
 * potion as a reward, and animates the panel for restored energy.
 */
#include "castle/EnergyViews.h"

#include <fmt/format.h>

#include "campaign/GiveRewardManager.h"
#include "engine/core/Time.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

// Both speeds are per second: the bar fills in about 0.67 seconds, and the glow takes 0.2 seconds
// each way.
constexpr float kFillSpeed = 1.5f;
constexpr float kGlowSpeed = 5;
constexpr float kFlash[] = {1, 0};

}  // namespace

void EnergyIndicator::OnEnable() {
  Listen(EventManager::OnChangeEnergy, &EnergyIndicator::UpdateEnergy);
  UpdateEnergy();
}

void EnergyIndicator::UpdateEnergy() {
  energyText->text = fmt::format("{}/{}", DataManager::instance->curEnergy, DataManager::instance->maxEnergy);
}

void GetEnergyPotion::GetOneEnergyPotion() { GiveRewardManager::instance->GiveReward({{.energyPotion = 1}}); }

// Fills the bar, flashes the glow up and down, and keeps the block panel on with the buttons
// dimmed until both are done.
Routine EnergyRestoredPanel::AnimationCor() {
  fill->fillAmount = glowGroup->alpha = 0;
  buttonGroup->alpha = 0.3f;
  blockPanel->SetActive(true);
  while (fill->fillAmount < 1) {
    fill->fillAmount = Clamp01(fill->fillAmount + kFillSpeed * Time::RealDelta());
    co_await NextFrame();
  }
  for (const float goal : kFlash) {
    // Comparing floats exactly works here because the clamp ends on exactly 1 or 0.
    while (glowGroup->alpha != goal) {
      glowGroup->alpha = Clamp01(glowGroup->alpha + (goal > 0 ? kGlowSpeed : -kGlowSpeed) * Time::RealDelta());
      co_await NextFrame();
    }
  }
  buttonGroup->alpha = 1;
  blockPanel->SetActive(false);
}

}  // namespace wk
