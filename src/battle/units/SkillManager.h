#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace wk {

class Button;
class Image;
class Text;
class Tower;
struct Skill;

// The button of one skill that the selected tower offers. The first press explains it and the second learns it.
class SkillSlot : public Component {
 public:
  enum class State { unavaible, avaible, selected, learned, empty };

  State state = State::unavaible;
  int slotIndex = 0;  // in the tower's skillList
  Handle<Text> text;
  Handle<Image> icon, back;
  Handle<Button> button;
  Handle<Object> learnedMark;
  std::array<Sprite, 5> backSprite;  // by state
  Color avaibleTextColor{0.87f, 0.83f, 0.51f, 1};
  Color unavaibleTextColor{0.45f, 0.45f, 0.45f, 1};
  Color avaibleIconColor;
  Color unavaibleIconColor{1, 1, 1, 0.25f};

  void SetState(State setState);
  void UpdateItem();
  void PressSkill();
  void BuySkill();

  void OnDisable() override { state = State::unavaible; }
};

// The tower panel's skills, and the experience that opens slots for them.
class SkillManager : public Component {
 public:
  static inline Handle<SkillManager> instance;

  int slotOpenCount = 0;
  Handle<Image> experienceFill;
  Handle<Text> experienceText, slotCountText;
  Handle<Object> noneText, slotCountObj, expActiveIcon;
  std::vector<Handle<SkillSlot>> skillSlots;

  void UpdateSlots();
  void DeselectSkills();
  void ShowSkillPopup(const Skill& skill);

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  void OnChangeExperience(Tower& tower);
  void UpdateOpenSlotCount();
  void UpdateExperienceBar(const Tower& tower);
};

}  // namespace wk
