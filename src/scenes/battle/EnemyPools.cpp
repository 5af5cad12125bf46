/*
 * Turns a mission into the list of object pools that its enemies need. EnemyKindsOf first gathers
 * the enemy kinds, from the wave list and then from what those summon. EnemyPools walks them after
 * a fixed set of shared effects and adds templates for bodies, shots, death spots and ability
 * effects. A template is a name and a function that fills an empty object later, when a copy is
 * wanted. Kinds may name the same effect, because AddPool keeps one pool for a name.
 */
#include <algorithm>

#include "battle/units/BattleLayers.h"
#include "battle/units/MobProjectile.h"
#include "battle/units/Spot.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/FieldPieces.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Pools grow on demand; this many are ready when the battle starts.
constexpr int kReadyCopies = 2;
constexpr float kEffectSeconds = 1.6f;

// The effect of that name in content/particles/enemies.yaml, played once.
Template EffectTemplate(const std::string& name) {
  // The name is copied into the function, which runs long after the argument, often a temporary
  // string, has gone.
  return {name, [name](Object& object) {
            AddParticles(object, "enemies/" + name);
            object.Add<PoolObject>().timeToPool = kEffectSeconds;
          }};
}

Template SpotTemplate(const TemplateName& name) {
  return {name, [name](Object& object) {
            object.Add<Skeleton>("effects/" + name).sortingLayer = SortingLayer::spots;
            object.Add<PoolObject>();
            object.Add<Spot>();
          }};
}

Template ShotTemplate(const EnemySetting& kind) {
  // The setting is held by reference and read whenever a copy is made, so it has to outlive the
  // pools.
  return {kind.look.projectile, [&kind](Object& object) {
            AddParticles(object, "enemies/shot-trail").color = DataManager::setting->elementLight[kind.element];
            object.Add<SpriteRenderer>(kind.look.projectile).sortingLayer = SortingLayer::effects;
            Trigger& tip = object.Add<Trigger>(Outline::Circle(0.1f));
            tip.watches = TriggerTag::castle;
            tip.fast = true;
            object.Add<PoolObject>();
            MobProjectile& shot = object.Add<MobProjectile>();
            // This has to match a name in the fixed list in EnemyPools, or the effect has no pool
            // there.
            shot.hitEffect = "shot-hit";
            shot.hitSound = "enemy-shot-hit";
          }};
}

// Destroys its object when the particles on it have played.
class PlaysOnce : public Component {
 public:
  void Update() override {
    if (!Owner().Require<Particles>().Playing()) Owner().Destroy();
  }
};

}  // namespace

Template SpawnEnemyEffectTemplate() { return EffectTemplate("spawn"); }
Template TeleportEffectTemplate() { return EffectTemplate("teleport"); }

// Carries no PoolObject: PlaysOnce destroys it once the particles stop, so whoever makes one need
// not take it back.
Template WaveRewardHintTemplate() {
  return {"WaveRewardHint", [](Object& object) {
            AddParticles(object, "enemies/wave-reward", SortingLayer::hints);
            object.Add<PlaysOnce>();
          }};
}

std::vector<const EnemySetting*> EnemyKindsOf(const MissionSetting& mission) {
  if (IsTestMission(mission)) return DataManager::setting->enemySettings;
  std::vector<const EnemySetting*> kinds;
  // Drops null, which stands for an ability that summons nothing, and repeats. The second test
  // also ends the walk below: if A summons B and B summons A, the list goes from A to A, B and
  // stops growing.
  const auto add = [&kinds](const EnemySetting* kind) {
    if (kind && std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
  };
  std::ranges::for_each(mission.waveGeneratorSetting.enemiesList, add);
  // The list grows as it is walked, since the summoned may summon too.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The outer loop uses an index because add may reallocate the list. This inner range belongs
    // to the setting, not to the list, so it stays valid meanwhile.
    for (const MobAbilityClass& ability : kinds[i]->mobAbilities) {
      add(ability.mobToSpawn);
      add(ability.protectorToSpawn);
    }
  }
  return kinds;
}

std::vector<PoolManager::PoolPart> EnemyPools(const MissionSetting& mission) {
  std::vector<PoolManager::PoolPart> pools;
  const auto add = [&pools](Template prefab) { AddPool(pools, std::move(prefab), kReadyCopies); };
  for (const char* effect : {"spawn", "teleport", "revive", "vanish", "shot-hit", "castle-hurt"})
    add(EffectTemplate(effect));
  for (const EnemySetting* kind : EnemyKindsOf(mission)) {
    add(EnemyTemplate(*kind));
    if (!kind->look.projectile.empty()) add(ShotTemplate(*kind));
    for (const TemplateName& spot : kind->deathEffect) add(SpotTemplate(spot));
    for (const MobAbilityClass& ability : kind->mobAbilities) {
      if (!ability.abilityEffect.empty()) add(EffectTemplate(ability.abilityEffect));
    }
  }
  return pools;
}

}  // namespace wk
