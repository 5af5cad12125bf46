#pragma once

#include "battle/units/Bolt.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Particles;
class Projectile;

// What is seen of a projectile beyond its place: a lobbed one's arc, a trail, the jagged line of a bolt.
class ProjectileLook : public Component {
 public:
  Handle<Projectile> projectile;
  Handle<Object> picture;  // hidden once the projectile has stopped, while its trail fades
  Handle<Particles> trail;
  // How high the picture rises above the way, as a share of the way's length.
  float arc = 0;
  Bolt bolt{.step = 0.3f, .jitter = 0.2f};

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Lob();

  Vec2 lastSeen_{0, 0};
  float sinceStop_ = 0;
};

}  // namespace wk
