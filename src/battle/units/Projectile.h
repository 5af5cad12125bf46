#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Enemy;
class Tower;
class Trigger;

// A tower's pooled shot. It homes on its target, or leaps from enemy to enemy for a chain tower.
class Projectile : public Component {
 public:
  Handle<Trigger> body;
  Handle<Object> areaDetector;  // only where the tower deals area damage
  std::string hitEffect;        // a pool's name
  AudioClip hitSound;
  float lifeAfterHit = 0;
  float speedMult = 1.4f;
  float rotationSpeed = 7;

  Handle<Tower> tower;
  Handle<Enemy> target;
  float damage = 0;
  bool isCrit = false;
  float speed = 0;
  bool isMoving = false;
  Vec2 startPos{0, 0};
  std::vector<Handle<Enemy>> areaTargetList;
  bool burnAreaTargets = false;
  float burnDuration = 0;
  float burnDamage = 0;

  // Launches it, once the tower has set `target`, `tower`, `damage` and `isCrit`.
  void Init();
  void HitEnemy(Enemy& hitEnemy);
  // Where the target is, or was last seen.
  Vec2 Destination() const { return destination_; }

 private:
  Routine LineFlyCor();
  Routine ToTargetFlyCor();
  Routine ChainFlyCor(int jumps);
  Routine ReturnToPoolCor();
  void Retire();
  void Aim(Enemy* enemy);
  bool TrackTarget();
  float Stride() const;
  void MoveLine();
  void MoveToTarget();
  Enemy* NearestEnemy() const;
  void DamageArea(Enemy& hitEnemy);
  void ShowHit();

  Vec2 destination_{0, 0};
  bool targetStruck_ = false;
};

// On a pooled effect of a hit.
class HitEffect : public Component {
 public:
  // Turned to the way that the projectile came.
  std::vector<Handle<Object>> setDirection;
};

}  // namespace wk
