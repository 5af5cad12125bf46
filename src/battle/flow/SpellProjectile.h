#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "state/config/SpellSetting.h"

namespace wk {

class Enemy;
class Trigger;

// One cast on its way: it acts on each enemy that its body touches, and then on those in the area where it stops.
class SpellProjectile : public Component {
 public:
  using Enemies = std::vector<Handle<Enemy>>;

  // The body's radius, except that a line spell's is as large as its area.
  static constexpr float kBodyRadius = 0.55f;

  Handle<Trigger> body;         // of radius 1
  Handle<Object> areaCollider;  // likewise

  // What the Spell sets for each flight, with research applied.
  const SpellSetting* setting = nullptr;
  std::optional<Vec2> targetPosition;
  Enemies targetEnemies;
  Handle<Object> flyEffect;
  std::vector<SpellAction> waySpellActions, finishSpellActions;
  Element element = Element::none;
  float elementMult = 1;
  float speed = 0;
  float areaRadius = 0;

  Enemies enemiesInRadius;
  int hitedEnemyCount = 0;
  bool isOnFinish = false;

  void Init();

  // For the detectors.
  void HitEnemyOnWay(Enemy& enemy);
  void AddEnemyInRadius(bool add, Enemy& enemy);

  void OnceDamage(const Enemies& targets, float damage) const;
  void Mod(const Enemies& targets, ModType type, float power, float duration) const;
  static void AddCastleHealth(int health);
  static void SendEnemiesBack(const Enemies& targets, float duration);
  // A lingering area holds its effects on those inside; they run out once the enemy has left.
  void AddModToEnemy(Enemy& enemy, bool add) const;

 private:
  Routine FlyCor();
  Routine FlyToPosition();
  Routine FlyThroughEnemies();
  void StepTowards(Vec2 aim);
  Routine ShowSpellVisualEffectCor(float delay, Vec2 position);
  // Without an enemy, the finish actions.
  Routine DoSpellActionCor(Handle<Enemy> hitedEnemy, float delay);
};

}  // namespace wk
