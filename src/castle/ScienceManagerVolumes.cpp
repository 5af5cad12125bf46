// The academy's view of its slots for volumes.

#include <fmt/format.h>

#include "castle/ScienceManager.h"
#include "castle/UpgradeSidePanel.h"
#include "castle/Volumes.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

// Static, so it needs no instance of the window. The tab is noted down before the storage opens,
// so that the panel can find it there while opening.
void ScienceManager::GetVolumeFromStorage() {
  MenuManager::instance->ClosePanels();
  DataManager::instance->openStorageInTab = "volumes";
  MenuManager::instance->OpenNormalPanel("Storage");
}

void ScienceManager::SwitchToVolumes() {
  ShowView(true);
  // The items are filled before one is selected, because the sidebar reads the volume from the
  // item.
  UpdateVolumeItems();
  SelectVolumeSlot(*volumeItems.front());
}

void ScienceManager::SelectVolumeSlot(VolumeItem& item) {
  Select(nullptr, &item);
  UpdateVolumeSlotSidebar();
}

// Places the volume and moves the selection to its slot. Without a slot for it the alert opens,
// and the view keeps its selection.
void ScienceManager::TrySetVolumeInSlot(int volumeIndex) {
  const std::optional<int> slot = PlaceVolume(volumeIndex);
  if (!slot) return ShowNoVolumeSlotsAlert(volumeIndex);
  UpdateVolumeItems();
  SelectVolumeSlot(*volumeItems.at(*slot));
  UpdateVolumeNavigationTexts();
}

// The slot stays selected after losing its volume, so its sidebar is redrawn and changes to the
// texts for an empty slot.
void ScienceManager::RemoveVolumeFromSlot() {
  TakeVolumeOut(selectedVolumeSlot->slotIndex);
  UpdateVolumeItems();
  UpdateVolumeSlotSidebar();
  UpdateVolumeNavigationTexts();
}

void ScienceManager::ShowVolumeRemoveAlert() {
  // Needs a selected slot that holds a volume, since the setting is dereferenced unchecked.
  const VolumeSetting& volume = *selectedVolumeSlot->volumeSetting;
  MenuManager::instance->OpenModal("Modal Remove Volume");
  removeAlertText->text = Localize("Modals", "23", {{"<Name>", VolumeName(volume)}});
  removeAlertIcon->sprite = VolumeIcon(volume);
}

void ScienceManager::ShowNoVolumeSlotsAlert(int volumeIndex) {
  // Volumes are numbered from one: volume 3 is entry 2 of the settings.
  const VolumeSetting& volume = *DataManager::setting->volumeSettings.at(volumeIndex - 1);
  MenuManager::instance->OpenModal("Modal No Volume Slots");
  noSlotsAlertText->text = fmt::format("{} “{}”.", Localize("Modals", "19"), VolumeName(volume));
  noSlotsAlertIcon->sprite = VolumeIcon(volume);
}

int ScienceManager::VolumesInSlotsCount() const {
  int count = 0;
  // Each comparison adds 1 for a filled slot and 0 for an empty one.
  for (int slot = 0; slot < std::ssize(volumeItems); ++slot) count += VolumeInSlot(slot) != nullptr;
  return count;
}

bool ScienceManager::VolumeIsLearning() const {
  // An empty slot counts as not learning, and the check protects the dereference after it.
  return selectedVolumeSlot->volumeSetting && IsBeingStudied(*selectedVolumeSlot->volumeSetting);
}

void ScienceManager::UpdateVolumeItems() {
  for (int slot = 0; slot < std::ssize(volumeItems); ++slot) {
    // The index stored here is the one that RemoveVolumeFromSlot later uses to empty the slot.
    volumeItems[slot]->slotIndex = slot;
    volumeItems[slot]->UpdateIem(VolumeInSlot(slot));
  }
}

void ScienceManager::UpdateVolumeSlotSidebar() {
  const VolumeSetting* volume = selectedVolumeSlot->volumeSetting;
  volumeNameText->text = volume ? VolumeName(*volume) : Localize("Academy", "31");
  volumeIcon->sprite = volume ? VolumeIcon(*volume) : Sprite();
  volumeDescriptionText->text =
      volume ? Localize("BookScience", volume->itemDescription_key) : Localize("Academy", "32");
  volumeUpgradeLevelText->text = volume ? VolumeProgressText(*volume) : "";
  volumeSlotButton_select->SetActive(!volume);
  volumeSlotButton_remove->Owner().SetActive(volume != nullptr);
  // A volume under study cannot be removed. For an empty slot the button counts as usable, but it
  // was hidden just above.
  SetUsable(*volumeSlotButton_remove, *volumeSlotButtonGroup_remove, !VolumeIsLearning());
}

// With 5 slots in the view, 3 of them unlocked and 2 filled, the texts end in "3/5" and "2/3".
void ScienceManager::UpdateVolumeNavigationTexts() {
  const int usable = DataManager::instance->volumeSlotCount;
  unlockedSlotsText->text = fmt::format("{}\n{}/{}", Localize("Academy", "8"), usable, volumeItems.size());
  usingVolumesText->text = fmt::format("{}\n{}/{}", Localize("Academy", "7"), VolumesInSlotsCount(), usable);
}

}  // namespace wk
