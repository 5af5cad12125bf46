// A tower's experience, and the skills that it offers and learns.

#include <algorithm>

#include "battle/units/Tower.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Object.h"
#include "engine/particles/Particles.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "tutorial/TutorialManager.h"

namespace wk {

void Tower::SetupTowerSkills() {
  for (int i = 0; i < std::ssize(setting->skill); ++i) {
    // The list points into the setting's own vector, and skills are later compared by address, so
    // that vector must not be resized or copied while towers use it.
    if (CanAddSkill(i)) skillList.push_back(&setting->skill[i]);
  }
}

// A skill is withheld as long as a level of the building research that is not yet reached names
// it. At level 0 of three, levels 1 and 2 are searched; a skill that no level names is open from
// the start.
bool Tower::CanAddSkill(int skillIndex) const {
  const DataManager& data = *DataManager::instance;
  // The first skill of such a tower depends on its mining research alone, and level 0 is enough.
  if (skillIndex == 0 && setting->mineSkillScienceSetting) return data.Level(*setting->mineSkillScienceSetting) >= 0;
  if (!setting->buildScienceSetting) return true;

  const auto& levels = setting->buildScienceSetting->buildScienceLevels;
  for (int unbuilt = data.Level(*setting->buildScienceSetting) + 1; unbuilt < std::ssize(levels); ++unbuilt) {
    if (std::ranges::count(levels[unbuilt].skillIndex, skillIndex) > 0) return false;
  }
  return true;
}

void Tower::AddExperience(float value) {
  experience += value;
  CheckTowerSpecializationIcon();
  EventManager::OnChangeExperience.Raise(*this);
  // The slot cost is read only when there are skills to offer, since at(0) throws on an empty
  // list. The tutorial manager may be absent.
  if (skillList.empty() || experience < setting->skillSlotCost.at(0) || !TutorialManager::instance) return;
  TutorialManager::instance->ShowPackAbout(*this, "specialization_tower", TutorialPackType::set_tower_specialization);
}

int Tower::OpenSlotCount() const {
  // The smallest of the three bounds keeps the index below inside skillSlotCost and opens no slot
  // without a skill to fill it.
  const auto slots = std::min<std::size_t>({kMaxSkillSlots, setting->skill.size(), setting->skillSlotCost.size()});
  int open = 0;
  for (float cost = 0; open < static_cast<int>(slots); ++open) {
    // Costs add up: with costs of 10 and 20, experience of 25 opens one slot and 30 opens two.
    // Experience is compared and never spent.
    cost += setting->skillSlotCost[open];
    if (experience < cost) break;
  }
  return open;
}

bool Tower::HasLearned(const Skill& offered) const { return std::ranges::count(skillSlot, &offered) > 0; }

// The skill must be on offer, not learned yet, and have an open slot that is still free.
bool Tower::CanLearn(const Skill& offered) const {
  return std::ranges::count(skillList, &offered) > 0 && !HasLearned(offered) && std::ssize(skillSlot) < OpenSlotCount();
}

void Tower::CheckTowerSpecializationIcon() {
  specializationIcon->SetActive(
      std::ranges::any_of(skillList, [&](const Skill* offered) { return CanLearn(*offered); }));
}

bool Tower::LearnSkill(const Skill& offered) {
  if (!CanLearn(offered)) return false;
  ApplySkill(offered);
  // Has to follow ApplySkill, which fills a slot and may leave nothing more to learn.
  CheckTowerSpecializationIcon();
  EventManager::OnBuySkill.Raise();
  AudioManager::instance->PlayEffectSound(AudioManager::addTowerSkill);
  return true;
}

// Does not ask CanLearn, so callers other than LearnSkill must decide for themselves whether the
// skill is allowed. Applying a skill again does not give it a second slot.
void Tower::ApplySkill(const Skill& learned) {
  // Listeners are called before the skill is in its slot and before its figures change.
  EventManager::OnTowerAddSkill.Raise(*this);
  if (!HasLearned(learned)) skillSlot.push_back(&learned);
  ShowSkill(learned);
  // The second entry is the upgraded projectile; a setting with fewer than two makes at() throw.
  if (learned.changeProjectiles) curProjectile = setting->projectile.at(1);
  if (learned.switchProjectileType) curProjectileType = learned.projectileType;

  using enum Skill::SkillType;
  const float value = learned.value;
  // Values are assigned, not multiplied: after damage skills of 1.2 and 1.3 the factor is 1.3.
  switch (learned.skillType) {
    case damage: skill.damage = value; break;
    case mod_power: skill.modPower = value; break;
    case mod_duration: skill.modDuration = value; break;
    case attack_per_second: skill.attackSpeed = value; break;
    case lock_speed: skill.lockSpeed = value; break;
    case bullet_speed: skill.bulletSpeed = value; break;
    case crit_chance: skill.critChance = value; break;
    case element_index: skill.element = value; break;
    case mining_index: skill.allMine = value; break;
    case mining_resource: skill.mine[ToMaterial(learned.resourceType)] = value; break;
    case add_air_attack: addAirAttack = true; break;
    case explosion_radius:
      skill.explosionRadius = value;
      skill.explosionDamage = learned.secondTargetDamageMult;
      break;
    case attack_radius:
      skill.attackRadius = value;
      // The order matters: the new factor sets the radius, the radius scales the detector, and the
      // search for towers reads the detector's outline. For towers that are not mining the search
      // returns at once.
      UpdateTowerRadius();
      DetectTowersInRange();
      break;
    case area_burn:
      areaBurn = true;
      areaBurn_duration = learned.duration;
      areaBurn_value = value;
      break;
  }
}

void Tower::ShowSkill(const Skill& learned) {
  // The objects are raised by an offset, so the test for a visible postament keeps a second such
  // skill from lifting them twice.
  if (learned.addPostament && !postamentSprite->ActiveSelf()) {
    postamentSprite->SetActive(true);
    for (const Handle<Object>& lifted : objectsToUpWithPostament) lifted->localPosition.y += postamentHeight;
  }
  if (learned.changeAnimation) {
    skeletonAnimation1->Owner().SetActive(false);
    skeletonAnimation2->Owner().SetActive(true);
    // Switched before the calls below, which play on curAnimator and would otherwise drive the
    // hidden skeleton.
    curAnimator = skeletonAnimation2;
    PlayIdleAnimation();
    // Replaces the idle clip just started with the still attack pose.
    if (setting->look.needRefreshAnimation) RefreshAnimation();
  }
  if (learned.enableObjects) {
    for (const Handle<Object>& ornament : objectsToEnableWithSkill) ornament->SetActive(true);
  }
  upgradeEffect->Play();
}

}  // namespace wk
