#pragma once

#include "engine/core/Object.h"

namespace wk {

class Animator;
class ParticleImage;

// The menu's Fight button: its first press enters the current chapter, and the next starts the selected mission.
class FightButtonMenu : public Component {
 public:
  static inline Handle<FightButtonMenu> instance;

  Handle<ParticleImage> Particles;
  Handle<Animator> anim;
  // The mission's price, shown only inside a chapter.
  Handle<Object> price;
  bool isInChapter = false;

  void FightButtonPress();
  void SwitchToChapter(bool toChapter);

  void Awake() override { instance = this; }
  void OnEnable() override;
};

}  // namespace wk
