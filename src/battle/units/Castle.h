#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "state/config/Names.h"
#include "state/config/Records.h"

namespace wk {

class HealthBar;

// What the player defends. Its object has the Trigger tagged "castle".
class Castle : public Component {
 public:
  enum class CastleDirection { right_up, right_down, left_up, left_down };

  static inline Handle<Castle> instance;

  CastleDirection castleDirection = CastleDirection::right_up;
  int curHealth = 0;
  int maxHealth = 0;
  Handle<HealthBar> lifeBar;
  Handle<Object> selectObject;
  const BuildScienceSetting* castleWallSetting = nullptr;
  std::vector<Handle<Object>> castleSprites;  // by direction; the one shown shakes when it is hit
  TemplateName hurtEffect = "castle-hurt";    // pooled
  SoundName hurtSound = "castle-hit";
  float globalAddHealth = 0;

  // Negative values are damage, which the test mission's castle does not take.
  void ChangeLife(int value);
  void DoChangeLife(int value);
  void CheckGlobalMods();
  void UpdateLifeBar();
  void Select(bool select);
  void SetCastleDirection();
  void DoDamage_1() { DoChangeLife(-1); }
  void DoDamage_10() { DoChangeLife(-10); }

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

 private:
  int FullHealth() const;
  void ShowHurt();
  Routine Shake();

  RoutineHandle shake_;
};

}  // namespace wk
