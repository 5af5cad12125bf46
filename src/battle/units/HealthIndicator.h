#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wk {

class Animator;
class Box;
class Text;

// The castle's health on the battle screen.
class HealthIndicator : public Component {
 public:
  // A `move` bar slides out to the left under a mask; a `scale` bar gets narrower.
  enum class BarType { move, scale };

  static constexpr float kSlide = 330;
  static constexpr Vec2 kFullSize{627, 36};

  BarType barType = BarType::scale;
  Handle<Text> text;
  Handle<Animator> anim;  // has the trigger "Hurt"
  Handle<Box> hp_bar;
  bool initialized = false;

  void UpdateIndicator();
  void OpenCastlePanel();

  void OnEnable() override;
  void Start() override;

 private:
  void ShowHealth();
};

}  // namespace wk
