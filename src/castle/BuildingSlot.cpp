/*
 * Draws one worker's slot as busy, idle or locked. Both SetState overloads first switch the parts
 * that depend on the state and then, for a busy slot, fill in the work through one template that
 * serves buildings and sciences alike.
 */
#include "castle/BuildingSlot.h"

#include "castle/UpgradeTile.h"
#include "frame/CustomUtilies.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"

namespace wk {
namespace {

constexpr Color kBusyColor = Color::Hex(0xFFF4DF);
constexpr Color kIdleColor = kBusyColor.WithAlpha(0.5f);
constexpr Color kLockedColor = Color::Hex(0x727272);

}  // namespace

void BuildingSlot::OnEnable() {
  // A slot marked as locked shows it without waiting for a call to SetState.
  if (setLocked) ShowState(BuildingSlotState::Locked);
}

void BuildingSlot::ShowState(BuildingSlotState setState) {
  state = setState;
  const bool busy = state == BuildingSlotState::Building;
  const bool locked = state == BuildingSlotState::Locked;
  back->sprite = busy ? BuildingBack : IdleBack;
  Lock->SetActive(locked);
  BuildingIcon->Owner().SetActive(busy);
  bar->SetActive(busy);
  BuildingName->color = busy ? kBusyColor : locked ? kLockedColor : kIdleColor;
  // A busy slot gets its name from ShowWork instead.
  if (!busy) BuildingName->text = Localize("Academy", locked ? "20" : isAcademy ? "18" : "19");
}

void BuildingSlot::ShowWork(const auto& setting) {
  const int left = TimerManager::instance->SecondsLeft(setting.itemName);
  // At least 1, because the progress is divided by it.
  const int whole = std::max(1, UpgradeDuration(setting, DataManager::instance->isTesterBuild));
  BuildingIcon->sprite = IconOf(setting);
  BuildingName->text = NameOf(setting);
  Timer->text = CustomUtilies::TimeSpanText(left);
  // With 30 of 120 seconds left the bar is at 0.75. The cast avoids integer division, and the
  // clamp holds the bar at 0 if more time is left than the duration.
  progress->fillAmount = Clamp01(1 - static_cast<float>(left) / whole);
}

void BuildingSlot::SetState(BuildingSlotState setState, const BuildScienceSetting* setting) {
  ShowState(setState);
  if (state == BuildingSlotState::Building) ShowWork(*setting);
}

void BuildingSlot::SetState(BuildingSlotState setState, const ScienceSetting* setting) {
  ShowState(setState);
  if (state == BuildingSlotState::Building) ShowWork(*setting);
}

}  // namespace wk
