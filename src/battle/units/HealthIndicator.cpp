/*
 * Shows the castle's health as text and as a bar, refreshed by the castle's health event. Start
 * also fills it in when the castle is already set up, and later changes play the hurt animation.
 */
#include "battle/units/HealthIndicator.h"

#include <fmt/format.h>

#include "battle/flow/UIManager.h"
#include "battle/units/Castle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"

namespace wk {

void HealthIndicator::OnEnable() {
  initialized = false;
  Listen(EventManager::OnChangeCastleHealth, &HealthIndicator::UpdateIndicator);
}

void HealthIndicator::Start() {
  if (barType == BarType::scale) hp_bar->size = kFullSize;
  // A maximum of 0 would make ShowHealth divide by zero, so an unready castle is left to the
  // event.
  hp_bar->offset = {0, 0};
  // The castle may have started first.
  if (Castle::instance && Castle::instance->maxHealth > 0) ShowHealth();
}

void HealthIndicator::UpdateIndicator() {
  ShowHealth();
  // The first event after enabling only fills in the display; the trigger fires from the second
  // on.
  if (std::exchange(initialized, true)) anim->SetTrigger("Hurt");
}

void HealthIndicator::ShowHealth() {
  const Castle& castle = *Castle::instance;
  text->text = fmt::format("{} / {}", castle.curHealth, castle.maxHealth);
  // At 15 of 20 the share is 0.75, which gives an offset of -82.5 or a width of 470.25.
  const float share = static_cast<float>(castle.curHealth) / static_cast<float>(castle.maxHealth);
  if (barType == BarType::move) {
    hp_bar->offset = {Lerp(-kSlide, 0.f, share), 0};
  } else {
    hp_bar->size = {Lerp(0.f, kFullSize.x, share), kFullSize.y};
  }
}

void HealthIndicator::OpenCastlePanel() { UIManager::instance->ShowCastlePanel(true); }

}  // namespace wk
