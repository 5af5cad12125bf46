/*
 * Fills the two lists of a tower's enhancements, a plain one for the summary and slots that can be
 * pressed for the details, and carries out the choice of one of them. Both lists split the
 * enhancements by the levels that the tower's building has reached. The summary makes new rows at
 * every update, while the details reuse a fixed set of slots, so clearing means destroying in one
 * case and emptying in the other. A press goes from the slot to the manager, which sets the slots'
 * states, fills the popup and dresses the preview in the carousel.
 */
#include <algorithm>

#include "castle/ArsenalCustomization.h"
#include "castle/ArsenalManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

using State = ArsenalSkillSlot::State;

// A tower's first enhancement may come from a building other than its own.
bool MineSkillIsOpen(const TowerSetting& tower) {
  // Levels count from 0, so a building that has not been built is below 0. A tower without such a
  // building has no open mine skill.
  return tower.mineSkillScienceSetting && DataManager::instance->Level(*tower.mineSkillScienceSetting) >= 0;
}

std::string NameOf(const Skill& skill) { return Localize("Enhancements", skill.skillName_key); }

}  // namespace

void ArsenalSkillSlot::SetState(State newState) {
  // The sprites are indexed by the order of the enumerators: avaible is 0, empty is 3. Reordering
  // State means reordering backSprite as well.
  back->sprite = backSprite[static_cast<int>(newState)];
  text->color = newState == State::locked ? unavaibleTextColor : avaibleTextColor;
  icon->color = newState == State::locked ? unavaibleIconColor : avaibleIconColor;
  text->Owner().SetActive(newState != State::empty);
  icon->Owner().SetActive(newState != State::empty);
  // Must run before `state` is overwritten. Selecting a slot twice must not store `selected` here,
  // or deselecting would leave it selected. A locked slot that is selected goes back to locked.
  if (newState == State::selected && state != State::selected) tempState = state;
  state = newState;
}

// A second press takes the selection back. Locked slots can be selected too, so that their popup
// can be read; empty ones ignore the press.
void ArsenalSkillSlot::PressSkill() {
  if (state == State::selected) return ArsenalManager::instance->DeselectSkill(slotIndex);
  if (state != State::empty) ArsenalManager::instance->SelectSkill(slotIndex);
}

std::vector<int> ArsenalManager::SkillsOfLevels(const TowerSetting& tower, bool built) {
  const auto& levels = tower.buildScienceSetting->buildScienceLevels;
  const int reached = DataManager::instance->Level(*tower.buildScienceSetting);
  std::vector<int> skills;
  for (int level = 0; level < std::ssize(levels); ++level) {
    // With three levels and 1 reached, `built` gives the indices of levels 0 and 1, and its
    // opposite those of level 2. Nothing built, which is below 0, puts all of them in the second
    // group.
    if ((level <= reached) == built) std::ranges::copy(levels[level].skillIndex, std::back_inserter(skills));
  }
  return skills;
}

void ArsenalManager::ClearScrollSkillList() {
  scrollSkillParent->DestroyChildren();
  scrollSkillItems.clear();
}

// Appends rows, so the list has to be cleared first. Open enhancements come before closed ones,
// with the mine skill, index 0, between them.
void ArsenalManager::SetupSrollSkillList() {
  const TowerSetting& tower = CurrentTower();
  const std::vector<int> open = SkillsOfLevels(tower, true), closed = SkillsOfLevels(tower, false);
  for (const int index : open) AddScrollSkill(tower.skill.at(index), true);
  if (tower.mineSkillScienceSetting) AddScrollSkill(tower.skill.at(0), MineSkillIsOpen(tower));
  for (const int index : closed) AddScrollSkill(tower.skill.at(index), false);
  // What no level of the building names is listed last, as open. Index 0 is left to the lines
  // above.
  for (int index = 1; index < std::ssize(tower.skill); ++index) {
    if (!std::ranges::count(open, index) && !std::ranges::count(closed, index))
      AddScrollSkill(tower.skill[index], true);
  }
}

void ArsenalManager::AddScrollSkill(const Skill& skill, bool open) {
  ResourceItem& row = *scrollSkillItems.emplace_back(scrollSkillItemPref.Instantiate<ResourceItem>(*scrollSkillParent));
  row.text->text = "  " + NameOf(skill);
  row.text->color = open ? openWhiteTextColor : lockedTextColor;
  row.icon->Owner().SetActive(open);
}

// The slots outlive the tower shown. Emptying them all hides those that the next tower has no
// enhancement for, and the popup and the preview's changes go with the old selection.
void ArsenalManager::ClearSkillList() {
  for (const Handle<ArsenalSkillSlot>& slot : skillItems) slot->SetState(State::empty);
  skillPopup->SetActive(false);
  RemoveTowerSkill();
}

void ArsenalManager::SetupSkillList() {
  const TowerSetting& tower = CurrentTower();
  std::vector<int> learned = SkillsOfLevels(tower, true);
  // The count below serves as a yes or no, so a second 0 in the list does no harm.
  if (MineSkillIsOpen(tower)) learned.push_back(0);
  for (int index = 0; index < std::ssize(tower.skill); ++index) {
    // Slot and enhancement share one index, which PressSkill later hands back. `at` throws if a
    // tower has more enhancements than there are slots.
    AddSkill(*skillItems.at(index), tower.skill[index], std::ranges::count(learned, index));
    skillItems[index]->slotIndex = index;
  }
}

void ArsenalManager::AddSkill(ArsenalSkillSlot& slot, const Skill& skill, bool open) {
  slot.icon->sprite = skill.icon;
  slot.text->text = NameOf(skill);
  slot.SetState(open ? State::avaible : State::locked);
}

void ArsenalManager::SelectSkill(int skillIndex) {
  // Puts back the slot selected before, so that no more than one is selected at a time.
  for (const Handle<ArsenalSkillSlot>& slot : skillItems) {
    if (slot->state == State::selected) slot->SetDeselectedState();
  }
  skillItems.at(skillIndex)->SetState(State::selected);

  const TowerSetting& tower = CurrentTower();
  const Skill& skill = tower.skill.at(skillIndex);
  if (skill.skillType == Skill::SkillType::mining_index && tower.mineSkillScienceSetting) {
    ShowSkillPopup(skill, *tower.mineSkillScienceSetting, 1);
  } else {
    const auto& levels = tower.buildScienceSetting->buildScienceLevels;
    // Searches from the top for the level that names the enhancement, and counts from 1 for
    // display. With three levels and the enhancement in levels[1], 3 fails and 2 is shown. If none
    // of the higher ones names it, the search stops at 1.
    int level = static_cast<int>(levels.size());
    while (level > 1 && !std::ranges::count(levels[level - 1].skillIndex, skillIndex)) --level;
    ShowSkillPopup(skill, *tower.buildScienceSetting, level);
  }
  SetTowerSkill(skillIndex);
}

// Expects a selected slot, since the state it returns to was stored on selection.
void ArsenalManager::DeselectSkill(int skillIndex) {
  skillItems.at(skillIndex)->SetDeselectedState();
  skillPopup->SetActive(false);
  RemoveTowerSkill();
}

void ArsenalManager::ShowSkillPopup(const Skill& skill, const BuildScienceSetting& buildingSetting, int level) {
  skillPopup->SetActive(true);
  skillPopupTitle->text = NameOf(skill);
  skillPopupLevel->text =
      Localize("Arsenal", "6", {{"<lvl>", level}, {"<building>", Localize("Buildings", buildingSetting.itemName_key)}});
  skillPopupIcon->sprite = skill.icon;
  skillPopupDescription->text = Localize("Enhancements", skill.skillDescription_key);
  // The factor is named by the figure that it multiplies, which may not be the one that the details show.
  const char* factorOf = FactorNameKey(skill);
  // Stays empty when the enhancement has no named factor or its value is 0.
  skillPopupValue->text =
      !factorOf || skill.value == 0 ? "" : Localize("Specifications", factorOf) + " x" + FloatText(skill.value);
}

// Sets postament, objects and animation on each call, because SelectSkill moves from one
// enhancement to the next without resetting the preview.
void ArsenalManager::SetTowerSkill(int skillIndex) {
  const Skill& skill = CurrentTower().skill.at(skillIndex);
  ArsenalCustomization& preview = CurrentPreview();
  preview.ShowPostament(skill.addPostament);
  preview.ShowObjects(skill.enableObjects);
  skill.changeAnimation ? preview.ShowSecondAnim() : preview.ShowFirstAnim();
}

void ArsenalManager::RemoveTowerSkill() { CurrentPreview().Reset(); }

}  // namespace wk
