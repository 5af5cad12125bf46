#pragma once

#include "castle/UpgradeWindow.h"
#include "castle/VolumeItem.h"

namespace wk {

// A tab that scrolls the research tree to one of its branches.
class ScienceTabItem : public Component {
 public:
  Handle<Toggle> toggle;
  Handle<Box> rectToScroll;

  void SelectItem();
  void UpdateItem();
};

// The academy: the research tree in one view, the slots for volumes in the other. There is no instance until it has
// been opened in this scene.
class ScienceManager : public UpgradeWindow {
 public:
  using ParameterType = wk::ParameterType;
  using ResourceType = ScienceResourceType;

  static inline Handle<ScienceManager> instance;

  std::vector<Handle<Object>> skillInterface, volumeInterface;
  // One of the two is selected at a time.
  Handle<SkillTile> selectedScienceTile;
  Handle<VolumeItem> selectedVolumeSlot;

  // The tree: ScienceManager.cpp.

  std::vector<Handle<SkillTile>> items;
  std::vector<Handle<ScienceTabItem>> tabItems;
  Handle<ScienceTabItem> selectedTab;

  static UpgradeState SkillTileState(const ScienceSetting& setting) { return UpgradeStateOf(setting); }
  static bool ItemIsLocked(const ScienceSetting& setting) { return UpgradeIsLocked(setting); }
  static bool HasRecourcesToLearnItem(const ScienceSetting& setting) { return CanAffordUpgrade(setting); }

  void SwitchToSkills();
  void SelectTab(ScienceTabItem& item);
  void SelectItem(SkillTile& skillTile);
  // The tile of the last study in the tree, or else the first tile.
  SkillTile& LearningScienceTile() const;
  // Starts the selected science's next level.
  void UpScience();

  void UpdateItems();
  void UpdateScienceSidebar();
  void UpdateTimers();
  void SetLearningSlot(int slotIndex, BuildingSlot::BuildingSlotState state, const ScienceSetting* setting) {
    buildingSlots.at(slotIndex)->SetState(state, setting);
  }
  void StartUpdateBuildingSlots();
  // Both views, the side panel and the scientists.
  void Refresh();

  // The volumes: ScienceManagerVolumes.cpp.

  std::vector<Handle<VolumeItem>> volumeItems;
  Handle<Text> unlockedSlotsText, usingVolumesText;
  Handle<Object> volumeSidePanel, volumeSlotButton_select;
  Handle<Text> volumeNameText, volumeDescriptionText, volumeUpgradeLevelText;
  Handle<Button> volumeSlotButton_remove;
  Handle<CanvasGroup> volumeSlotButtonGroup_remove;
  Handle<Text> removeAlertText, noSlotsAlertText;
  Handle<Image> volumeIcon, removeAlertIcon, noSlotsAlertIcon;

  static void GetVolumeFromStorage();

  void SwitchToVolumes();
  void SelectVolumeSlot(VolumeItem& item);
  void TrySetVolumeInSlot(int volumeIndex);
  void RemoveVolumeFromSlot();
  void ShowVolumeRemoveAlert();
  void ShowNoVolumeSlotsAlert(int volumeIndex);
  int VolumesInSlotsCount() const;
  // Of the selected slot.
  bool VolumeIsLearning() const;

  void UpdateVolumeItems();
  void UpdateVolumeSlotSidebar();
  void UpdateVolumeNavigationTexts();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckVolumeIcon();
  void ShowView(bool volumes);
  void Select(SkillTile* tile, VolumeItem* slot);
  void MarkTab(ScienceTabItem& item);
};

// The main menu's way into the academy, once that is built.
class AcademyButton : public Component {
 public:
  void OpenAcademy();
};

}  // namespace wk
