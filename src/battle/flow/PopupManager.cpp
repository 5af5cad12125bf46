/*
 * Switches the battle's popups so that one at most is open above the backdrop. Every way of
 * opening one goes through ShowPopupBack(true), which closes those in the popup list and raises
 * the backdrop, and then activates or calls the one wanted. Closing is the same call with false.
 */
#include "battle/flow/PopupManager.h"

#include "battle/flow/SpellPopup.h"
#include "battle/flow/WeatherPopup.h"
#include "battle/units/TowerPopups.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/ui/Text.h"

namespace wk {

void PopupManager::ShowPopupBack(bool show) {
  // Works from the list and not from the typed handles, so a new popup must also be added to the
  // list, or it would stay open under the next one.
  for (const Handle<Object>& each : popup) each->SetActive(false);
  back->SetActive(show);
}

bool PopupManager::Showing() const { return back && back->ActiveSelf(); }

void PopupManager::ShowPopup(PopupType type) {
  ShowPopupBack(true);
  switch (type) {
    case PopupType::mining: return mining->ShowPopup();
    case PopupType::demolish: return demoloish->ShowPopup();
    case PopupType::upgrade: return upgrade->ShowPopup();
    case PopupType::skill: return skill->ShowPopup();
    case PopupType::spell: return spell->ShowPopup();
    case PopupType::build: return build->ShowPopup();
    // These get no further than the backdrop here. The unique building and the mob description
    // have methods of their own, which take what they are to show.
    case PopupType::modifier:
    case PopupType::unique_building:
    case PopupType::mob_description: return;
  }
}

void PopupManager::ShowMobDescriprionPopup(const EnemySetting& setting) {
  ShowPopupBack(true);
  mobDescription->Owner().SetActive(true);
  mobDescription->UpdatePopup(&setting);
}

void PopupManager::ShowUniqueBuildingPopup(const std::string& description) {
  ShowPopupBack(true);
  uniqueBuilding->SetActive(true);
  uniqueBuildingText->text = description;
}

void PopupManager::ShowWeatherPopup(const GlobalEffectSetting& setting) {
  ShowPopupBack(true);
  weather->SetupWeatherStats(setting);
  weather->Owner().SetActive(true);
}

}  // namespace wk
