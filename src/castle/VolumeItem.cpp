/*
 * Draws one academy slot: the cell for the volume and a chain of tiles and arrows for its
 * sciences. UpdateIem stores the setting, refreshes the chain and then picks the cell's state, and
 * SelectItem later branches on that stored setting.
 */
#include "castle/VolumeItem.h"

#include "castle/ScienceManager.h"
#include "castle/Volumes.h"
#include "state/DataManager.h"

namespace wk {

void ScienceVolume::SetState(VolumeState setState, const VolumeSetting* setting) {
  state = setState;
  Icon->Owner().SetActive(state == VolumeState::Occupied);
  Plus->SetActive(state == VolumeState::Empty);
  Lock->SetActive(state == VolumeState::Locked);
  button->interactable = state != VolumeState::Locked;
  if (state == VolumeState::Occupied) {
    Background->sprite = qualityBackgrounds.at(setting->volumeQuality);
    Icon->sprite = VolumeIcon(*setting);
  } else {
    Background->sprite = state == VolumeState::Empty ? VolumeBackEmpty : VolumeBackLocked;
  }
}

void VolumeItem::UpdateIem(const VolumeSetting* setSetting) {
  volumeSetting = setSetting;
  for (int index = 0; index < std::ssize(skillTiles); ++index) {
    SkillTile& tile = *skillTiles[index];
    // With five tiles and a volume of three sciences, tiles 3 and 4 are hidden along with their
    // arrows. Without a volume this is false for each tile, which keeps Skill from reading a null
    // setting.
    const bool shown = volumeSetting && index < std::ssize(volumeSetting->volumeSkills);
    tile.Owner().SetActive(shown);
    treeArrows[index]->Owner().SetActive(shown);
    tile.setting = shown ? &Skill(index) : nullptr;
    if (shown) tile.SetState(SkillTileState(index));
  }
  using enum ScienceVolume::VolumeState;
  const bool usable = slotIndex < DataManager::instance->volumeSlotCount;
  // A volume takes precedence over the slot count. With a count of 2, slots 0 and 1 show as Empty
  // without one, and slot 2 as Locked.
  volumeSlot->SetState(volumeSetting ? Occupied : usable ? Empty : Locked, volumeSetting);
}

void VolumeItem::SelectItem() {
  if (volumeSetting) {
    ScienceManager::instance->SelectVolumeSlot(*this);
  } else {
    ScienceManager::GetVolumeFromStorage();
  }
}

}  // namespace wk
