#pragma once

#include "castle/UpgradeTile.h"
#include "engine/ui/Button.h"

namespace wk {

// The cell in which a volume lies.
class ScienceVolume : public Component {
 public:
  enum class VolumeState { Locked, Empty, Occupied };

  Handle<Image> Background, Icon;
  Handle<Object> Selection, Plus, Lock;
  Handle<Button> button;
  Sprite VolumeBackLocked, VolumeBackEmpty;
  std::vector<Sprite> qualityBackgrounds;
  VolumeState state = VolumeState::Locked;

  // Only the state Occupied needs a setting.
  void SetState(VolumeState setState, const VolumeSetting* setting);
  void SwitchSelection(bool selected) { Selection->SetActive(selected); }
};

// One of the academy's slots, with the chain of its volume's sciences.
class VolumeItem : public Component {
 public:
  std::vector<Handle<SkillTile>> skillTiles;
  std::vector<Handle<TreeArrow>> treeArrows;  // one to each tile
  Handle<ScienceVolume> volumeSlot;
  const VolumeSetting* volumeSetting = nullptr;
  int slotIndex = 0;

  void UpdateIem(const VolumeSetting* setSetting);
  UpgradeState SkillTileState(int skillIndex) const { return UpgradeStateOf(Skill(skillIndex)); }
  bool ItemIsLocked(int skillIndex) const { return UpgradeIsLocked(Skill(skillIndex)); }
  bool HasRecourcesToLearnItem(int skillIndex) const { return CanAffordUpgrade(Skill(skillIndex)); }

  // An empty slot leads to the storage.
  void SelectItem();
  void SwitchSelection(bool selected) { volumeSlot->SwitchSelection(selected); }

 private:
  const ScienceSetting& Skill(int skillIndex) const { return *volumeSetting->volumeSkills.at(skillIndex); }
};

}  // namespace wk
