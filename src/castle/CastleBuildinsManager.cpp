/*
 * Shows a building's objects while its level is 0 or higher and hides them otherwise, on enabling
 * and whenever OnBuyBuilding is raised.
 */
#include "castle/CastleBuildinsManager.h"

#include "frame/EventManager.h"
#include "state/DataManager.h"

namespace wk {

void CastleBuildinsManager::OnEnable() {
  Listen(EventManager::OnBuyBuilding, &CastleBuildinsManager::UpdateBuildings);
  UpdateBuildings();
}

void CastleBuildinsManager::UpdateBuildings() {
  for (const CastleBuilding& entry : buildings) {
    for (const Handle<Object>& object : entry.building)
      object->SetActive(DataManager::instance->Level(*entry.setting) >= 0);
  }
}

}  // namespace wk
