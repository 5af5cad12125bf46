/*
 * Sets a tower up and handles its level, selection and price. OnEnable subscribes to events, and
 * Init does the one-time setup, whether the builder or Start calls it first. ApplyLevel puts into
 * effect the level already stored in `level` and does not raise it. A unique building takes a
 * shorter path: it listens only for language changes, and its Init ends before the work on tile,
 * range and skills.
 */
#include "battle/units/Tower.h"

#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/Field.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/particles/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr float kIdleVolume = 0.5f;

}  // namespace

void Tower::OnEnable() {
  Listen(LocalizationManager::OnLocalizationChanged, &Tower::ShowLevel);
  if (Is(Type::unique)) return;
  Listen(EventManager::OnRemoveTower, &Tower::OnTowerRemoving);
  Listen(EventManager::OnEnemyDeath, &Tower::LoseEnemy);
  Listen(EventManager::OnEnemyRemove, &Tower::LoseEnemy);
  Listen(EventManager::OnBuyTower, &Tower::OnPurchase);
  Listen(EventManager::OnBuyLevel, &Tower::OnPurchase);
  Listen(EventManager::OnChangeGlobalMods, &Tower::CheckGlobalMods);
}

void Tower::Init() {
  // The exchange sets the flag and returns its old value, so Start does nothing after the
  // builder's call. A second run would add the animation handlers and the starting skills twice.
  if (std::exchange(initialised_, true)) return;
  towerAudioSource->SetClip(setting->idleSound);
  curAnimator = skeletonAnimation1;
  PlayIdleAnimation();
  if (Is(Type::unique)) {
    ApplyLevel();
    if (setting->uniqueBuildingTutorial && TutorialManager::instance)
      TutorialManager::instance->IntroduceLandmark(*this);
    return;
  }

  curProjectileType = setting->projectileType;
  if (!setting->projectile.empty()) curProjectile = setting->projectile.front();
  CheckGlobalMods();
  // A tower that was given no tile finds the one beneath it.
  if (!tile) tile = Field::instance->TileAt(Owner().Position());
  tile->SetTileBuilded(true);
  ownTileResource = tile->resourceType;
  SetBaseParameters();
  UpdateTowerRadius();

  for (const Handle<Skeleton>& player : {skeletonAnimation1, skeletonAnimation2}) {
    player->onComplete.Add(this, &Tower::OnAttackAnimationComplete);
  }
  if (setting->look.needRefreshAnimation) RefreshAnimation();
  CheckMine();
  ShowLevel();
  buildEffect->Play();

  for (const int index : skillsToAddOnStart) {
    // The list holds pointers to the settings' own entries, not copies, so those entries must stay
    // in place while the tower exists.
    skillList.push_back(&setting->skill.at(index));
    ApplySkill(*skillList.back());
  }
  CheckTowerSpecializationIcon();
}

void Tower::ApplyLevel() {
  if (Is(Type::unique)) {
    const auto& upgrades = setting->uniqueTowerUpgrades;
    // `level` is already the new one: at level 2 the modifier of level 1 goes and that of level 2
    // comes. Levels must therefore be applied one by one, since a jump from 0 to 2 would leave the
    // modifier of level 0 active.
    if (level > 0) GlobalEffectManager::instance->RemoveMod(upgrades.at(level - 1).modSetting);
    GlobalEffectManager::instance->AddMod(upgrades.at(level).modSetting);
  } else {
    EventManager::OnUpTower.Raise(*this);
    UpdateTowerRadius();
  }
  if (level > 0) upgradeEffect->Play();
  ShowLevel();
}

void Tower::ShowLevel() {
  // Levels count from 0 but are shown from 1.
  levelText->text = Localize("GameplayUI", "37") + std::to_string(level + 1);
  if (!towerRenderer_1) return;
  towerRenderer_1->sprite = towerSpriteByLevel_1.at(level);
  top->localPosition.y = setting->look.topHeight.at(level) / kArtPixelsPerUnit;
}

void Tower::Select(bool select) {
  if (Is(Type::unique)) {
    selection->SetActive(select);
  } else if (tile) {
    tile->radiusRenderer->Owner().SetActive(select);
    tile->selectObject->SetActive(select);
  }

  const float volume = DataManager::instance->settingData.effectVolume * kIdleVolume;
  towerAudioSource->SetVolume(volume);
  // The idle sound plays only for a selected tower, at half the effects volume, and a volume of 0
  // keeps it paused.
  if (select && volume > 0) {
    towerAudioSource->Play();
  } else {
    towerAudioSource->Pause();
  }
}

Resource Tower::TowerCost() const {
  Resource cost;
  // Level 0 has a price too, that of building, so a tower at level 2 adds up three prices.
  for (int bought = 0; bought <= level; ++bought) cost += setting->price.at(bought);
  return cost;
}

bool Tower::MakesKills() const {
  // A support tower counts only if its settings list damage over time, since slowing or weakening
  // alone does not kill.
  return Is(Type::attack) || (Is(Type::support) && setting->modEffectDict.contains(ModType::tick_damage));
}

}  // namespace wk
