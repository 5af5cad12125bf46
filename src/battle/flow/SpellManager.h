#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Template.h"
#include "state/config/SpellSetting.h"

namespace wk {

class Box;
class Enemy;
class LineRenderer;
class Spell;
class SpellVisualEffect;
class Tower;
class Trigger;

// The battle's spells and mana, and the gestures that aim a spell. Casts start from this object, at the castle.
class SpellManager : public Component {
 public:
  using SpellControlType = wk::SpellControlType;

  // Reaches are counted in tiles, and begin at the castle's wall, this many from its middle.
  static constexpr float kCastleRadius = 1.5f;
  static constexpr const char* kRangeLayer = "spellDistance";
  // The half-axes of the range for each tile of reach: the ground ellipse through the tiles along the castle's road.
  static constexpr Vec2 kRangePerTile{1.772f, 0.886f};

  static inline Handle<SpellManager> instance;

  std::function<Template(const SpellSetting&)> prefabOf;  // carries a Spell
  TemplateName spellProjectile;                           // pooled
  Handle<Trigger> distanceCollider;                       // grows with the range indicator
  Handle<SpellVisualEffect> distanceEffect, splashRadiusEffect, lineEffect;
  Handle<LineRenderer> lineBand, lineArrows;  // of the line indicator, along its x axis
  Handle<Box> aimView;                        // where the interface leaves the field in sight while a spell is aimed

  std::vector<const SpellSetting*> spellList;
  int maxMana = 0;  // before research
  int curMana = 0;
  float globalSpellMod = 1;
  std::map<const SpellSetting*, Handle<Spell>> spellDict;

  bool isCast = false;  // an aim is running
  const SpellSetting* curSpellSetting = nullptr;
  float spellAngle = 0;
  Vec2 spellPoint{0, 0};
  Handle<Enemy> selectedEnemy;
  std::vector<Handle<Enemy>> enemyTargetList;
  Handle<Tower> selectedTower;
  std::vector<Handle<Tower>> towerTargetList;

  void SetBattleSpells();
  void CheckGlobalMods();
  // How many of `spellList` the mage guild lets the player use.
  static int UsableSlots();
  static int ManaCap();
  static int Cost(const SpellSetting& spell);
  bool CanAfford(const SpellSetting& spell) const { return curMana >= Cost(spell); }

  // Starts the aim and pays for it. False while another aim is running.
  bool BuyCast(const SpellSetting& spell);
  void StartSpellAim(const SpellSetting& spell);
  // What the gestures do to the running aim. A point out of range is brought to its edge.
  void AimAt(Vec2 point);
  void CastAtAim();
  // False, with the aim still running, for an enemy that is out of range.
  bool CastOn(Enemy& enemy);
  void DoCastSpell(const SpellSetting& spell);
  // Whether the present touch is an aim's, and so no tap on the field.
  bool OwnsTouch() const;

  bool Reaches(const SpellSetting& spell, Vec2 point) const;
  static float DefaultAngle();
  float AngleToTarget(Vec2 target) const;
  bool PointIsInRadius(Vec2 point) const;
  Vec2 EllipsPoint(Vec2 point) const;
  static Vec2 PositionInCircumference(Vec2 centre, float radius, float degrees);

  void ShowDistance(bool show) { ShowIndicator(*distanceEffect, show); }
  void ShowSplash(bool show) { ShowIndicator(*splashRadiusEffect, show); }
  void ShowLine(bool show) { ShowIndicator(*lineEffect, show); }
  void UpdateSplash();
  void UpdateLine();
  void UpdateMobs();
  void DeselectMobs();

  // An aim at a tower in range, for `curSpellSetting`. No spell acts on towers, so StartSpellAim never starts it.
  Routine TowerSpellAimCor();
  void UpdateTowers();
  void DeselectTowers();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

 private:
  void ShowIndicator(SpellVisualEffect& indicator, bool show);
  void AimAlongRoad();
  void AimInSight();
  void HideAim();
  void DropAim();
  Routine DragAimCor();
  Routine MobSpellAimCor();

  RoutineHandle aim_;
};

}  // namespace wk
