/*
 * Opens and closes windows over one shared tint, which is moved behind the frontmost window after
 * each change. Closing is a routine that starts the animation, waits and only then hides the
 * window. A request for a main-menu window made in another scene is parked by name until
 * OnSceneLoaded picks it up. The energy flow keeps its mission and difficulty here between
 * ShowNoEnergy and StartMissionWithoutEnergy, so the first must run before the second.
 */
#include "frame/SingletoneCanvasManager.h"

#include <algorithm>

#include "castle/EnergyManager.h"
#include "castle/StorageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "online/SettingManager.h"
#include "state/DataManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/TowerSetting.h"
#include "store/AdsManager.h"

namespace wk {
namespace {

// The one argument fills both sides: a maximum of 30 gives "30/30".
std::string FullEnergyText() { return fmt::format("{0}/{0}", DataManager::instance->maxEnergy); }

// The storage may not exist or be live yet when its window has just been asked for, so this polls
// once a frame before selecting.
Routine SelectPotionInStorageCor() {
  while (!StorageManager::instance || !StorageManager::instance->Live()) co_await NextFrame();
  StorageManager::instance->SelectEnergyPotion();
}

}  // namespace

void SingletoneCanvasManager::OnEnable() {
  Listen(World::Get().onSceneLoaded, &SingletoneCanvasManager::OnSceneLoaded);
}

void SingletoneCanvasManager::OpenPanel(const std::string& panelName) {
  Object* named = FindWindow(panels, panelName);
  // The fallback needs at least one entry in `panels`; at() throws on an empty list.
  Object& window = named ? *named : *panels.at(0);
  ShowWindow(window);
  PlayOpenSound(window);
  ShowWindow(*tint);
  // Comes after ShowWindow, because PlaceTint looks only at windows that are already active.
  PlaceTint();
  if (panelName == "Energy Restored") energyRestoredText->text = FullEnergyText();
}

// Right behind the frontmost window, so that one left open beneath it is dimmed and blurred with the scene, and looks
// as out of reach as it is.
void SingletoneCanvasManager::PlaceTint() {
  const Object* front = FrontShown(panels);
  // Sibling indexes can be compared only under the same parent.
  if (!front || front->Parent() != tint->Parent()) return;
  const int place = front->SiblingIndex();
  // Taking the tint out from below shifts the window down by one. With the tint at 1 and the
  // window at 4, the tint goes to 3 and the window ends up at 4. With the tint at 5 and the window
  // at 2, the tint takes 2 and pushes the window to 3.
  tint->SetSiblingIndex(tint->SiblingIndex() < place ? place - 1 : place);
}

Routine SingletoneCanvasManager::OpenPanelAfterDelayCor(std::string panelName, float delay) {
  co_await RealSeconds(delay);
  OpenPanel(panelName);
}

// Only the frontmost window takes taps, so it is the one that asked to close. One left open beneath it keeps the tint.
Routine SingletoneCanvasManager::ClosePanelCor() {
  Object* shown = FrontShown(panels);
  // Chosen once and held across the wait, so a window opened meanwhile is not the one that gets
  // hidden.
  const Handle<Object> window = shown ? *shown : *panels.at(0);
  // Decided before anything closes: the tint fades together with the window only if no other
  // window is showing.
  const bool last = std::ranges::none_of(
      panels, [&](const Handle<Object>& other) { return other.Get() != window.Get() && other->ActiveInHierarchy(); });
  if (last) BeginClosing(*tint);
  BeginClosing(*window);
  PlayCloseSound(*window);
  // Real time, so the game's time scale does not stretch the wait.
  co_await RealSeconds(kWindowCloseTime);
  window->SetActive(false);
  // A window may also have opened in the meantime.
  FrontShown(panels) ? PlaceTint() : tint->SetActive(false);
}

void SingletoneCanvasManager::GoToWindow(const std::string& windowName) {
  ClosePanel();
  if (SceneLoader::InMainMenu()) return MenuManager::instance->OpenNormalPanel(windowName);
  // Must be set before the load, as OnSceneLoaded reads it. A second request before the menu has
  // loaded replaces the first.
  panelToOpenInMainMenu = windowName;
  SceneLoader::instance->LoadScene(SceneLoader::kMainMenu);
}

void SingletoneCanvasManager::OnSceneLoaded(const Scene& scene) {
  Log::Info("OnSceneLoaded: {}", scene.name);
  if (scene.name != SceneLoader::kMainMenu) return;
  if (!panelToOpenInMainMenu.empty()) {
    // The exchange empties the name as it hands it over, so the next load of the menu does not
    // open the same window again.
    MenuManager::instance->OpenNormalPanel(std::exchange(panelToOpenInMainMenu, {}));
  } else if (!bookPanelToOpenInMainMenu.empty()) {
    MenuManager::instance->OpenBookPanel(std::exchange(bookPanelToOpenInMainMenu, {}));
  }
}

void SingletoneCanvasManager::ShowSettings(bool showTabs, bool showAdsToggle) {
  settingManager->showTabs = showTabs;
  settingManager->showAdsToggle = showAdsToggle;
  OpenPanel("Settings");
}

Routine SingletoneCanvasManager::OpenOptionsFromAdsConsensCor() {
  AdsManager::instance->SetAdsPermissions(false);
  // Waits out the whole closing, so the settings do not open over a window that is still on its
  // way out.
  co_await ClosePanelCor();
  ShowAdsSettings();
}

void SingletoneCanvasManager::ShowNoEnergy(const MissionSetting& missionSetting, int difficulty) {
  // Only the address is kept, so the setting must outlive the energy windows.
  tempMissionSetting = &missionSetting;
  tempDifficulty = difficulty;
  const int potions = DataManager::instance->resources.energyPotion;
  if (potions == 0) return OpenPanel("Energy Buy");
  // With 3 potions this reads "1/3": one to be used out of those owned.
  curPotionsText->text = fmt::format("1/{}", potions);
  energyText->text = FullEnergyText();
  usePotionText->text = Localize("SingletoneModals", SceneLoader::InMainMenu() ? "to_storage" : "drink");
  OpenPanel("Energy Restore");
}

void SingletoneCanvasManager::UseEnergyPotion() {
  if (SceneLoader::InMainMenu()) {
    // No potion is spent on this path; it only leads to the storage and selects the potion there.
    GoToWindow("Storage");
    MenuManager::instance->StartRoutine(SelectPotionInStorageCor());
    return;
  }
  EnergyManager::instance->UseEnergyPotion();
  ClosePanel();
  // The delay equals the closing time, so the confirmation follows the closing window instead of
  // covering it.
  StartRoutine(OpenPanelAfterDelayCor("Energy Restored", kWindowCloseTime));
}

void SingletoneCanvasManager::StartMissionWithoutEnergy() {
  ClosePanel();
  TimerManager::instance->SecondsToFinishMissionForAdsReload(true);
  Time::scale = 1;
  DataManager::instance->curMissionSetting = tempMissionSetting;
  DataManager::instance->curDifficulty = tempDifficulty;
  // The pointer is null until ShowNoEnergy has set it, and is dereferenced here.
  SceneLoader::instance->LoadScene(tempMissionSetting->sceneName);
}

void SingletoneCanvasManager::ShowBuildingAlert(const TowerSetting& setting) {
  const BuildScienceSetting& building = *setting.buildScienceSetting;
  buildAlertText->text =
      Localize("SingletoneModals", "13", {{"<Name>", Localize("Fortifications", setting.towerName_key)}}) + "\n" +
      Localize("SingletoneModals", "14", {{"<Name>", Localize("Buildings", building.itemName_key)}, {"<num>", 1}});
  OpenPanel("Build Alert");
  // Stores the building's own name, not the localized one shown in the alert.
  Preferences::Get().SetText(kCityHallOpenKey, building.itemName);
}

}  // namespace wk
