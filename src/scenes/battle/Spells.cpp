// The spells' objects on the field. An effect's name in a spell's record is that of its particles.

#include <algorithm>

#include "battle/flow/Spell.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/SpellProjectile.h"
#include "battle/flow/SpellTrail.h"
#include "battle/flow/SpellVisualEffect.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/Castle.h"
#include "battle/units/Detector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/battle/FieldPieces.h"
#include "scenes/battle/Magic.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

using ControlParameter = SpellVisualEffect::ControlParameter;

// Links the manager to the pool: BuildSpells hands over this name, and SpellPools registers the
// template under it.
constexpr const char* kProjectile = "SpellProjectile";
constexpr Color kAimLight = Color::Hex(0xC8E4FF);
constexpr Color kAimGold = Color::Hex(0xFFF4C0);
constexpr float kCastFlashSeconds = 1;
// How long the last particles of a hit outlive the spell.
constexpr float kAfterglowSeconds = 3;
// Widest first: the lines are added in this order, so the narrow bright core lies over the wider,
// darker strokes.
const Stroke kBoltStrokes[] = {Stroke::Even(0.3f, Color::Hex(0x3858C8)), Stroke::Even(0.19f, Color::Hex(0xFFE040)),
                               Stroke::Even(0.07f, Color{})};

// The particles' object will be scaled by the spell's measure times `factor`.
void ScaleWith(SpellVisualEffect& effect, Particles& particles, ControlParameter measure, float factor = 1) {
  effect.particleParameterDatas.push_back({.particleSystem = particles,
                                           .parameter = SpellVisualEffect::ParticleParameter::transformScale,
                                           .baseValue = factor,
                                           .controlParameter = measure});
}

// An effect in the air with its "-ground" half under everyone's feet. Both are drawn for the spell's own area, and grow
// as research widens it.
SpellVisualEffect& AddAreaEffect(Object& object, const std::string& name, const SpellSetting& spell) {
  // Neither half plays by itself when the object is enabled; starting them is left to the
  // SpellVisualEffect.
  SpellVisualEffect& effect = object.Add<SpellVisualEffect>();
  AddParticles(object, name + "-ground", SortingLayer::marks).playOnEnable = false;
  Particles& air = AddParticles(object, name);
  air.playOnEnable = false;
  // The art fits the radius in the spell's settings, so dividing by that gives scale 1 at that
  // size. With a setting of 2 the factor is 0.5, and a radius widened to 3 gives 1.5. Spells
  // without an area are skipped, which also avoids a division by zero.
  if (spell.areaRadius > 0) ScaleWith(effect, air, ControlParameter::radius, 1 / spell.areaRadius);
  return effect;
}

void BuildFlight(Object& object, const SpellSetting& spell) {
  AddParticles(object, spell.flyEffect);
  SpellTrail& trail = object.Add<SpellTrail>();
  // Only a spell with a count of targets gets the bolt's lines; for the others the trail's
  // `bolt.lines` stays empty.
  if (spell.targetCount == 0) return;
  for (const Stroke& stroke : kBoltStrokes) trail.bolt.lines.push_back(AddLine(object, stroke));
}

// The setting is kept by address here and by reference in the flight's template, which may be
// built much later, so the settings must outlive every spell made from them.
void BuildSpell(Object& object, const SpellSetting& setting) {
  Spell& spell = object.Add<Spell>();
  spell.setting = &setting;
  if (!setting.flyEffect.empty()) {
    spell.flyEffect = {setting.flyEffect, [&setting](Object& flight) { BuildFlight(flight, setting); }};
  }
  // A spell that strikes nowhere shows on the castle.
  if (setting.hitEffect.empty()) {
    spell.spellVisualEffect = AddAreaEffect(object.AddChild("Effect"), "spells/" + setting.spellPrefab, setting);
  }
}

// Adds a child with a trigger of the given outline and a Detector that reports to the shot. The
// type tells the shot's two detectors apart: contact along the way and the area at the finish.
Trigger& AddDetector(SpellProjectile& shot, std::string name, Outline outline, Detector::Type type) {
  Object& object = shot.Owner().AddChild(std::move(name));
  Trigger& trigger = object.Add<Trigger>(std::move(outline));
  object.Add<Detector>(type).spell = shot;
  return trigger;
}

// The projectile knows nothing of any spell while it is built, which is why a single pool serves
// them all.
void BuildProjectile(Object& object) {
  object.Add<PoolObject>();
  SpellProjectile& shot = object.Add<SpellProjectile>();
  shot.body = AddDetector(shot, "Body", Outline::Circle(1), Detector::Type::spell_way);
  // The area is half as high as it is wide, as a circle on the ground looks in this view. The
  // field takes the detector's object, while `body` takes the trigger itself.
  shot.areaCollider = AddDetector(shot, "Area", Outline::Ellipse({1, 0.5f}), Detector::Type::spell_finish).Owner();
}

// Indicators move in real time, since a spell can be aimed in a pause. They are drawn over the trees and towers, which
// would otherwise hide an aim that lies behind them.
SpellVisualEffect& AddIndicator(Object& parent, std::string name, const std::string& look, ControlParameter measure) {
  Object& object = parent.AddChild(std::move(name));
  // Switched off before the particles are added, so that nothing plays until the player aims.
  object.SetActive(false);
  Particles& particles = AddParticles(object, look, SortingLayer::aims);
  particles.realTime = true;
  SpellVisualEffect& indicator = object.Add<SpellVisualEffect>();
  ScaleWith(indicator, particles, measure);
  return indicator;
}

void AddRange(SpellManager& manager) {
  manager.distanceEffect = AddIndicator(manager.Owner(), "Range", "spells/aim-range", ControlParameter::distance);
  manager.distanceEffect->addDistance = SpellManager::kCastleRadius;
  Object& range = manager.distanceEffect->Owner();
  // The trigger that tests the range and the two shapes that show it use the same ellipse,
  // kRangePerTile. Change them together, or the player will see a range other than the one that
  // counts.
  manager.distanceCollider = range.Add<Trigger>(Outline::Ellipse(SpellManager::kRangePerTile));
  manager.distanceCollider->layer = SpellManager::kRangeLayer;

  // The tint lies on the ground, under whatever stands in range; the rim is drawn over it all.
  ShapeRenderer& ground = range.Add<ShapeRenderer>();
  ground.SetEllipse(SpellManager::kRangePerTile);
  ground.fill = Color::Hex(0x6070FF, 0.16f);
  ground.sortingLayer = SortingLayer::range;
  ShapeRenderer& rim = range.Add<ShapeRenderer>();
  rim.SetEllipse(SpellManager::kRangePerTile);
  // The clear fill leaves only the border, so this shape, drawn above the towers, does not tint
  // them.
  rim.fill = Color{}.WithAlpha(0);
  rim.border = Stroke::Even(0.1f, kAimLight.WithAlpha(0.9f));
  rim.sortingLayer = SortingLayer::aims;
}

void AddAimLine(SpellManager& manager) {
  Object& line = manager.Owner().AddChild("Line");
  line.SetActive(false);
  manager.lineEffect = line.Add<SpellVisualEffect>();
  // The band grows from 0.3 to 0.7 in opacity along its length, and the arrows are a second line
  // over it on the same layer.
  manager.lineBand = AddLine(line, {1, 1, kAimGold.WithAlpha(0.3f), kAimGold.WithAlpha(0.7f)}, SortingLayer::aims);
  manager.lineArrows = AddLine(line, Stroke::Even(0.9f, Color{}), SortingLayer::aims);
  manager.lineArrows->stroke.sprite = "spells/effects/aim-arrow";
  // Both lines take their points in the line object's own space, so they follow when it is moved
  // or turned.
  manager.lineBand->worldSpace = manager.lineArrows->worldSpace = false;
}

// Every flash uses the same "spells/cast" particles, coloured by the spell's element; only the
// pool's name, `startEffect`, is the spell's own.
Template CastFlashTemplate(const SpellSetting& spell) {
  return {spell.startEffect, [&spell](Object& object) {
            object.Add<PoolObject>().timeToPool = kCastFlashSeconds;
            AddParticles(object, "spells/cast").color = DataManager::setting->elementLight[spell.element];
          }};
}

Template HitTemplate(const SpellSetting& spell) {
  return {spell.hitEffect, [&spell](Object& object) {
            // The hit stays out for the spell's action plus the afterglow: an action of 2 seconds
            // keeps it for 5, so its last particles are not cut off.
            object.Add<PoolObject>().timeToPool = spell.finishActionDuration + kAfterglowSeconds;
            AddAreaEffect(object, spell.hitEffect, spell);
          }};
}

}  // namespace

SpellManager& BuildSpells(Object& parent, const Battlefield& field) {
  Object& object = parent.AddChild("Spells");
  // The manager stands where the castle does, so the range, the line and the splash, as its
  // children, start from there. The castle must therefore be in the field before this is called.
  object.SetPosition(field.castle->Owner().Position());
  SpellManager& manager = object.Add<SpellManager>();
  manager.spellProjectile = kProjectile;
  // Spells have no pool of their own in SpellPools; the manager asks here for a template built
  // from the settings.
  manager.prefabOf = [](const SpellSetting& spell) {
    return Template{spell.spellPrefab, [&spell](Object& copy) { BuildSpell(copy, spell); }};
  };
  AddRange(manager);
  AddAimLine(manager);
  manager.splashRadiusEffect = AddIndicator(object, "Splash", "spells/aim-splash", ControlParameter::radius);
  return manager;
}

std::vector<PoolManager::PoolPart> SpellPools() {
  std::vector<PoolManager::PoolPart> pools{{{kProjectile, BuildProjectile}, 2}};
  // The templates capture the setting that the dictionary points to, not the loop's variable, so
  // they stay valid after the loop for as long as the settings do.
  for (const auto& [index, spell] : DataManager::setting->spellSettingsDict) {
    AddPool(pools, CastFlashTemplate(*spell), 0);
    AddPool(pools, HitTemplate(*spell), 0);
  }
  return pools;
}

}  // namespace wk
