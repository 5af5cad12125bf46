#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "state/config/Names.h"

namespace wk {

class PoolObject;

// A pooled shot at the castle. Its object has a Trigger that watches for the castle.
class MobProjectile : public Component {
 public:
  float speed = 6;
  bool rotateToTarget = true;
  float rotationSpeed = 10;
  TemplateName hitEffect;
  AudioClip hitSound;
  bool isMoving = false;
  Handle<Object> target;
  Handle<PoolObject> poolObject;

  void Init();
  // Takes one point of health, whoever has shot it.
  void HitCastle();
  void MoveToTarget();
  float AngleToTarget(const Object& aim) const;

  void Awake() override;
  void Update() override;
};

}  // namespace wk
