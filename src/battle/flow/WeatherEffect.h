#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/render/ColorGrade.h"
#include "state/config/MissionSetting.h"

namespace wk {

class Animator;
class AudioSource;
class Particles;

// What a weather looks and sounds like. Its object keeps over the camera's view, whatever the zoom and the screen's
// shape.
class WeatherEffect : public Component {
 public:
  // What the particles cover, in world units.
  static constexpr Vec2 kCoveredArea{37.5f, 22.5f};

  std::map<MissionSetting::MissionBiomType, ColorGrade> profileByBiomDict;
  Handle<Particles> ps;
  Handle<Animator> anim;
  Handle<AudioSource> sound;

  void Pause(bool paused);

  void LateUpdate() override;
};

}  // namespace wk
