#pragma once

#include <string>

#include "frame/Windows.h"
#include "state/config/Records.h"

namespace wk {

class SettingManager;
class Text;
struct Scene;

// The overlay above every scene: the global windows, opened by name behind one tint, and the flows that run through
// them, such as starting a mission without the energy for it.
class SingletoneCanvasManager : public Component {
 public:
  static inline Handle<SingletoneCanvasManager> instance;

  WindowList panels;
  WindowList panelsToCheckClosed;
  Handle<Object> tint;
  Handle<SettingManager> settingManager;
  Handle<Text> buildAlertText, curPotionsText, energyText, energyRestoredText;
  // In the main menu the potion is used from the storage, elsewhere on the spot; the button says which.
  Handle<Text> usePotionText;

  // Main-menu windows to open once it has loaded: one a load, the normal one first.
  std::string panelToOpenInMainMenu;
  std::string bookPanelToOpenInMainMenu;

  // What the energy windows were opened for.
  const MissionSetting* tempMissionSetting = nullptr;
  int tempDifficulty = 0;

  // An unknown name opens the first window.
  void OpenPanel(const std::string& panelName);
  Routine OpenPanelAfterDelayCor(std::string panelName, float delay);
  // Closes the first window of `panels` that is showing.
  void ClosePanel() { StartRoutine(ClosePanelCor()); }
  Routine ClosePanelCor();
  bool PanelsIsClosed() const { return !FirstShown(panelsToCheckClosed); }

  // Closes the global window and shows that window of the main menu, loading the menu if need be.
  void GoToWindow(const std::string& windowName);

  void ShowNoEnergy(const MissionSetting& missionSetting, int difficulty);
  void UseEnergyPotion();
  void StartMissionWithoutEnergy();
  // Tells which building the tower of a mission's objective needs.
  void ShowBuildingAlert(const TowerSetting& setting);
  void ShowDownloadAssetBundle() { OpenPanel("DownloadProgressModal"); }

  void ShowMenuSettings() { ShowSettings(true, false); }
  void ShowAdsSettings() { ShowSettings(false, true); }
  void ShowGameplaySettings() { ShowSettings(false, false); }
  // Withdraws the consent to ads, and shows the settings in which it can be given again.
  void OpenOptionsFromAdsConsens() { StartRoutine(OpenOptionsFromAdsConsensCor()); }

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  void PlaceTint();
  void ShowSettings(bool showTabs, bool showAdsToggle);
  Routine OpenOptionsFromAdsConsensCor();
  void OnSceneLoaded(const Scene& scene);
};

}  // namespace wk
