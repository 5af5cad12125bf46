// The pooled things of towers: projectiles, their hits, and the dust of a demolition.

#include "battle/units/BattleLayers.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Detector.h"
#include "battle/units/Projectile.h"
#include "battle/units/ProjectileLook.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/battle/FieldPieces.h"
#include "scenes/battle/TowerTemplates.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

constexpr int kFirstCopies = 2;
constexpr float kBodyRadius = 0.08f;
constexpr float kShellArc = 0.4f;

// The projectile's hitEffect, the name of the hit's pool and its particle effect all come from
// here, so that they stay equal. Art "towers/frost" gives "towers/frost-hit" in all three.
std::string HitName(const TowerSetting& kind) { return kind.look.art + "-hit"; }

// Puts a circular trigger and its detector on a child of their own, so that one projectile can
// carry two sensors of different size. Only the body's trigger is marked fast.
Object& AddSensor(Object& object, Projectile& projectile, Detector::Type type, float radius) {
  Object& sensor = object.AddChild("Sensor");
  sensor.Add<Trigger>(Outline::Circle(radius)).fast = type == Detector::Type::projectile_body;
  sensor.Add<Detector>(type).projectile = projectile;
  return sensor;
}

void BuildProjectile(Object& object, const TowerSetting& kind, Sprite picture) {
  Projectile& projectile = object.Add<Projectile>();
  projectile.hitEffect = HitName(kind);
  projectile.hitSound = "tower-" + kind.id + "-hit";
  projectile.lifeAfterHit = 0.3f;
  // The area comes first, so that it knows its enemies by the time that the body strikes.
  if (kind.isAreaDamage) projectile.areaDetector = AddSensor(object, projectile, Detector::Type::projectile_area, 0.5f);
  projectile.body = AddSensor(object, projectile, Detector::Type::projectile_body, kBodyRadius).Require<Trigger>();

  ProjectileLook& look = object.Add<ProjectileLook>();
  look.projectile = projectile;
  // Shells with area damage fly in an arc of 0.4, all others flat.
  look.arc = kind.isAreaDamage ? kShellArc : 0;
  if (kind.attackType == AttackType::chain) {
    look.bolt.lines = {AddLine(object.AddChild("Bolt"), Stroke::Even(0.2f, Color::Hex(0x9A78FF))),
                       AddLine(object.AddChild("Bolt"), Stroke::Even(0.08f, Color::Hex(0xFFFFFF)))};
  }
  // The trail's effect must exist under the art's name with "-trail", whatever the kind's attack.
  look.trail = AddParticles(object.AddChild("Trail"), kind.look.art + "-trail");
  look.picture = object.AddChild("Picture");
  look.picture->Add<SpriteRenderer>(picture).sortingLayer = SortingLayer::effects;
}

// The timer sits on the pooled object itself and the particles on a child. Returns the particles,
// so that the caller can set more on them or reach the child through Owner().
Particles& AddBurst(Object& object, const std::string& effect, float seconds) {
  object.Add<PoolObject>().timeToPool = seconds;
  return AddParticles(object.AddChild("Burst"), effect);
}

void BuildHit(Object& object, const TowerSetting& kind) {
  // This is the "Burst" child, not the pooled root, so HitEffect is given only the burst to turn.
  Object& burst = AddBurst(object, HitName(kind), kind.isAreaDamage ? 0.9f : 0.55f).Owner();
  // Splinters fly on the way that the shot came; fire and smoke stay upright.
  if (kind.canRotate && !kind.isAreaDamage) object.Add<HitEffect>().setDirection = {burst};
}

}  // namespace

std::vector<PoolManager::PoolPart> TowerPools() {
  std::vector<PoolManager::PoolPart> pools;
  const auto add = [&](std::string name, std::function<void(Object&)> build) {
    AddPool(pools, {std::move(name), std::move(build)}, kFirstCopies);
  };
  add(BuildManager::kDemolishEffect,
      [](Object& object) { AddBurst(object, BuildManager::kDemolishEffect, 1).realTime = true; });
  for (const TowerSetting* kind : DataManager::setting->towerSettings) {
    // Each projectile name gets a pool and is also the sprite of its picture, while the kind's
    // projectiles share one hit pool. A kind with three names makes four pools, and one without
    // projectiles makes none.
    for (const TemplateName& name : kind->projectile) {
      // The name is copied, but the kind is held by pointer, so the settings must live as long as
      // the pools can build copies.
      add(name, [kind, name](Object& object) { BuildProjectile(object, *kind, name); });
    }
    if (!kind->projectile.empty()) add(HitName(*kind), [kind](Object& object) { BuildHit(object, *kind); });
  }
  return pools;
}

}  // namespace wk
