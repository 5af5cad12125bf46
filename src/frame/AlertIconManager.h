#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "state/config/Records.h"

namespace wk {

class MainMenuLinks;

// Lights and clears the main menu's badges. One that is asked for elsewhere waits until the menu is shown.
class AlertIconManager : public Component {
 public:
  static inline Handle<AlertIconManager> instance;

  // What the castle's badges announce; the windows mark its tile.
  const BuildScienceSetting* readyBuilding = nullptr;
  const ScienceSetting* readyScience = nullptr;

  void AddNewItemAlert();
  void AddNewTitleAlert();
  // Lights the shop when its free chest is ready.
  void CheckAdsChestAlert();

  // For the window that shows the news.
  void RemoveQuestAlert();
  void RemoveShopAlert();
  void RemoveShopOfferAlert();
  void RemoveProfileAlert();
  void RemoveTitleAlert();
  void RemoveRewardGalleryAlert();
  void RemoveNewItemAlert();
  void RemoveSecondBuilderAlert();
  void RemoveReadyBuildingAlert();
  void RemoveSecondScientistAlert();
  void RemoveReadyScienceAlert();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  struct Action {
    std::vector<Handle<Object> MainMenuLinks::*> badges;
    const BuildScienceSetting* building = nullptr;
    const ScienceSetting* science = nullptr;

    bool operator==(const Action&) const = default;
  };

  void AddAction(const Action& action);
  void Run(const Action& action);
  void OnMenuShown();

  std::vector<Action> alertActionList_;
};

}  // namespace wk
