#pragma once

#include <array>
#include <vector>

#include "battle/units/StatsItem.h"
#include "castle/ArsenalCarousel.h"
#include "engine/render/Sprite.h"
#include "state/PriceRow.h"
#include "state/ResourcePanel.h"

namespace wk {

class Button;
class Slider;
struct Skill;

// One enhancement in a tower's details.
class ArsenalSkillSlot : public Component {
 public:
  enum class State { avaible, selected, locked, empty };

  State state = State::empty;
  State tempState = State::empty;  // before it was selected
  Handle<Text> text;
  Handle<Image> icon, back;
  int slotIndex = 0;
  std::array<Sprite, 4> backSprite;
  Color avaibleTextColor{0.87f, 0.83f, 0.51f}, unavaibleTextColor{0.45f, 0.45f, 0.45f};
  Color avaibleIconColor, unavaibleIconColor{1, 1, 1, 0.25f};

  void SetState(State newState);
  void SetDeselectedState() { SetState(tempState); }
  void PressSkill();
};

// The catalogue of towers: a carousel beside a summary, and the details of a tower that is open. It changes nothing.
class ArsenalManager : public Component {
 public:
  using Method = Signal<>;
  static inline Handle<ArsenalManager> instance;
  static inline Method OnDeselectTower;

  int curTowerIndex = 0;
  Handle<Example01> scrollSetup;
  std::function<Template(const TowerSetting&)> arsenalPrefab;
  Handle<Object> PopupContainer, SummaryTab, DetailsTab, backButton, deselectButton, turnButtons;
  Handle<Text> panelTitleText;
  Color openWhiteTextColor, lockedTextColor;
  Template statItemPref;
  float smoothTime = 2;
  bool isSelected = false;  // until the carousel has come back from the details

  // The summary.
  Handle<Text> towerNameText, towerDescriptionText;
  Handle<Object> scrollStatParent, scrollSkillParent;
  Template scrollSkillItemPref;
  std::vector<Handle<StatsItem>> scrollStatItems;
  std::vector<Handle<ResourceItem>> scrollSkillItems;
  Handle<Button> openInfoButton;

  // The details.
  Handle<Text> towerTitleText, levelText;
  Handle<Object> statParent;
  std::vector<Handle<StatsItem>> statItems;
  Handle<Slider> levelSlider;
  Handle<PriceRow> price;
  std::vector<Handle<ArsenalSkillSlot>> skillItems;
  Handle<Object> skillPopup;
  Handle<Text> skillPopupTitle, skillPopupLevel, skillPopupDescription, skillPopupValue;
  Handle<Image> skillPopupIcon;

  // The two views and the carousel: ArsenalManager.cpp.
  static bool TowerIsOpen(const TowerSetting& tower);
  void OnSelect();
  void OnDeselect();
  void OnMoveLevelSlider();
  void SetupScroll();
  void ScrollTo(int index);
  // To a neighbour, and from either end to the other.
  void Turn(int step);
  void RestartAutoScroll();
  void StopAutoScroll() { autoScrollCoroutine_.Stop(); }
  Routine AutoScrollCor();
  void SetCurCellIndex(int index);
  void OnUpdateCellContent(carousel::Cell& cell);
  Routine Selection();
  Routine Deselection();
  void StopCoroutines();

  // Figures: ArsenalManagerStats.cpp.
  void UpdateTowerScrollInfo(int towerLevel);
  void UpdateTowerInfo(int towerLevel);
  void ClearScrollStatList();
  void SetupScrollStatList(int towerLevel);
  void AddScrollStat(StatType type, float amount);
  void ClearStatList();
  void SetupStatList(int towerLevel);
  void AddStat(StatType type, float amount, float increment);
  void UpdatePricePopup(int towerLevel);

  // Enhancements: ArsenalManagerSkills.cpp.
  void ClearScrollSkillList();
  void SetupSrollSkillList();
  void AddScrollSkill(const Skill& skill, bool open);
  void ClearSkillList();
  void SetupSkillList();
  void AddSkill(ArsenalSkillSlot& slot, const Skill& skill, bool open);
  void SelectSkill(int skillIndex);
  void DeselectSkill(int skillIndex);
  void ShowSkillPopup(const Skill& skill, const BuildScienceSetting& buildingSetting, int level);
  void SetTowerSkill(int skillIndex);
  void RemoveTowerSkill();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Update() override;

 private:
  const TowerSetting& CurrentTower() const;
  ArsenalCustomization& CurrentPreview() const { return scrollSetup->cells.at(curTowerIndex)->Preview(); }
  // The enhancements that its building's levels name: of those that are built, or of the others.
  static std::vector<int> SkillsOfLevels(const TowerSetting& tower, bool built);
  void ShowDetails(bool show);
  void PlayCurrentTower();
  void WeighSelection(float weight);

  RoutineHandle selectionCouroutine_, deselectionCouroutine_;
  RoutineHandle autoScrollCoroutine_;
};

}  // namespace wk
