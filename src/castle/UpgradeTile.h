#pragma once

#include "castle/Upgrades.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

// Leads from a building or a science to one that needs it.
class TreeArrow : public Component {
 public:
  struct Look {
    Sprite line, tip;
  };

  Handle<UiLine> line;
  Handle<Image> ArrowTip;
  Look open, closed;
  UpgradeState state = UpgradeState::Available;

  void SetState(UpgradeState setState);
};

// What the tiles of the building tree and of the research tree have in common.
class UpgradeTile : public Component {
 public:
  struct Look {
    Sprite rim, plate;
    Color name;
    Handle<Object> mark;  // on its corner; may be empty
  };
  struct LevelPoint {
    Handle<Image> image;
    Handle<Object> marker;  // of the level in work
  };

  Handle<Image> Background, plate, Icon;
  Handle<GreyLook> lockedLook;
  Handle<Text> Name;
  Handle<Object> Selection, LevelsContainer, alertIcon;
  std::vector<LevelPoint> levelPoints;
  std::vector<Handle<TreeArrow>> arrows;
  std::array<Look, kUpgradeStateCount> looks;
  Sprite LevelEmpty, LevelBuilt, LevelBuiltAll;
  UpgradeState state = UpgradeState::Available;

  void SetIcon(bool locked);
  void SwitchSelection(bool select) { Selection->SetActive(select); }

 protected:
  void Show(UpgradeState setState, int level, int levelCount);
};

// Arrow i comes from the building of its target level's condition i.
class BuildingTile : public UpgradeTile {
 public:
  using BuildingTileState = UpgradeState;

  const BuildScienceSetting* setting = nullptr;

  void SetState(BuildingTileState setState);
  void SelectItem();
};

// A science of the academy's tree, or of a volume's chain.
class SkillTile : public UpgradeTile {
 public:
  using SkillTileState = UpgradeState;

  const ScienceSetting* setting = nullptr;

  void SetState(SkillTileState setState);
  void SelectItem();
};

// How a tile, a slot or a condition names and pictures it.
std::string NameOf(const BuildScienceSetting& building);
std::string NameOf(const ScienceSetting& science);
inline Sprite IconOf(const BuildScienceSetting& building) { return building.itemIcon; }
inline Sprite IconOf(const ScienceSetting& science) { return science.icon; }

}  // namespace wk
