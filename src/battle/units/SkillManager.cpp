/*
 * Keeps the skill panel in step with the selected tower. Events lead to UpdateSlots, which
 * refreshes the open slot count, then the slots, then the experience bar. A slot works out its
 * state from the tower, except for `selected`, which comes from the player's first press.
 * UpdateSlots returns early when no tower is selected, but the slots' own methods dereference the
 * selection and need one.
 */
#include "battle/units/SkillManager.h"

#include <numeric>

#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/units/Tower.h"
#include "battle/units/TowerPopups.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"

namespace wk {
namespace {

Tower& SelectedTower() { return *GameManager::instance->selectedTower; }

}  // namespace

void SkillSlot::SetState(State setState) {
  state = setState;
  // The state's number is the index into `backSprite`, so the order of the enum and that of the
  // sprites must change together.
  back->sprite = backSprite.at(static_cast<std::size_t>(state));
  text->color = state == State::unavaible ? unavaibleTextColor : avaibleTextColor;
  icon->color = state == State::unavaible ? unavaibleIconColor : avaibleIconColor;
  button->interactable = state == State::avaible || state == State::selected;
  text->SetEnabled(state != State::empty);
  icon->SetEnabled(state != State::empty);
  learnedMark->SetActive(state == State::learned);
}

void SkillSlot::UpdateItem() {
  const Tower& tower = SelectedTower();
  if (slotIndex >= std::ssize(tower.skillList)) return SetState(State::empty);

  const Skill& skill = *tower.skillList[slotIndex];
  icon->sprite = skill.icon;
  text->text = Localize("Enhancements", skill.skillName_key);
  // CanLearn alone does not say why a skill is closed, so HasLearned separates one already learned
  // from one still out of reach.
  if (!tower.CanLearn(skill)) return SetState(tower.HasLearned(skill) ? State::learned : State::unavaible);
  // A refresh, such as one after new experience, must not undo the player's first press, so a
  // selected slot stays selected while its skill can be learned.
  if (state != State::selected) SetState(State::avaible);
}

void SkillSlot::PressSkill() {
  if (state == State::selected) return BuySkill();
  if (state != State::avaible) return;
  // Deselecting resets the panel's slots, so it must come before this one is marked as selected.
  SkillManager::instance->DeselectSkills();
  SetState(State::selected);
  SkillManager::instance->ShowSkillPopup(*SelectedTower().skillList.at(slotIndex));
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

void SkillSlot::BuySkill() {
  SelectedTower().LearnSkill(*SelectedTower().skillList.at(slotIndex));
  PopupManager::instance->ClosePopup();
}

void SkillManager::OnEnable() {
  Listen(EventManager::OnChangeExperience, &SkillManager::OnChangeExperience);
  Listen(EventManager::OnBuySkill, &SkillManager::UpdateSlots);
  Listen(LocalizationManager::OnLocalizationChanged, &SkillManager::UpdateSlots);
  UpdateSlots();
}

void SkillManager::OnChangeExperience(Tower& tower) {
  if (GameManager::instance->selectedTower == &tower) UpdateSlots();
}

void SkillManager::UpdateSlots() {
  const Tower* tower = GameManager::instance->selectedTower.Get();
  if (!tower) return;
  UpdateOpenSlotCount();
  for (int i = 0; i < std::ssize(skillSlots); ++i) {
    skillSlots[i]->slotIndex = i;
    skillSlots[i]->UpdateItem();
  }
  UpdateExperienceBar(*tower);
}

void SkillManager::UpdateOpenSlotCount() {
  slotOpenCount = SelectedTower().OpenSlotCount();
  slotCountText->text = std::to_string(slotOpenCount);
}

void SkillManager::UpdateExperienceBar(const Tower& tower) {
  // A tower that makes no kills has only the slots that cost nothing.
  const int learnable =
      tower.MakesKills() ? std::ssize(tower.skillList) : std::min<int>(std::ssize(tower.skillList), slotOpenCount);
  // With three skills offered and one open slot, a tower without kills has more to learn until it
  // has learned one skill, while a tower with kills has more until it has learned all three.
  const bool hasMore = std::ssize(tower.skillSlot) < learnable;
  noneText->SetActive(!hasMore);
  slotCountObj->SetActive(hasMore);
  expActiveIcon->SetActive(hasMore);
  experienceText->Owner().SetActive(hasMore && tower.MakesKills());
  experienceFill->fillAmount = hasMore ? 1 : 0;
  if (!hasMore || !tower.MakesKills()) return;

  const std::vector<float>& costs = tower.setting->skillSlotCost;
  const bool allOpen = slotOpenCount >= std::min<int>(Tower::kMaxSkillSlots, std::ssize(costs));
  // Costs are per slot, not running totals. With costs 0, 10, 30, 60, two open slots and 25
  // experience, the next slot needs 30 and 25 - (0 + 10) = 15 of it is there, shown as "15/30".
  // Once all are open, the last cost is shown as reached: "60/60".
  const float required = costs.at(allOpen ? slotOpenCount - 1 : slotOpenCount);
  const float current =
      allOpen ? required : tower.experience - std::accumulate(costs.begin(), costs.begin() + slotOpenCount, 0.f);
  experienceText->text = std::to_string(static_cast<int>(current)) + "/" + std::to_string(static_cast<int>(required));
  // A cost of 0 skips the division and leaves the bar full, as set above.
  if (required > 0) experienceFill->fillAmount = Clamp01(current / required);
}

void SkillManager::DeselectSkills() {
  for (const Handle<SkillSlot>& slot : skillSlots) {
    // UpdateItem would keep a selected slot selected, so the state is first forced to another
    // value and then worked out afresh.
    slot->SetState(SkillSlot::State::unavaible);
    slot->UpdateItem();
  }
}

void SkillManager::ShowSkillPopup(const Skill& skill) {
  PopupManager::instance->skill->skill = &skill;
  PopupManager::instance->ShowPopup(PopupManager::PopupType::skill);
}

}  // namespace wk
