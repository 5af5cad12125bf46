#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace wk {

class SkeletonImage;

// A tower on show in the arsenal, which can wear any of its enhancements.
class ArsenalCustomization : public Component {
 public:
  Handle<SkeletonImage> anim1, anim2;
  Handle<Object> particles;
  std::vector<Handle<Object>> objToOpenWithSkill;
  Handle<Object> postament, objectToUp;
  float postamentHeight = 0;
  Handle<Object> openObj, closedObj;
  std::string animName;  // empty plays none
  float timeScale = 1;
  bool animIsLoop = false;  // otherwise it is replayed now and then

  void SetTowerOpen(bool open);
  void ShowParticles(bool show) { particles->SetActive(show); }
  void ShowObjects(bool show);
  void ShowPostament(bool show);
  void ShowFirstAnim() { ShowAnim(false); }
  void ShowSecondAnim() { ShowAnim(true); }
  // A tower that does not play is frozen.
  void PlayAnim(bool play);
  Routine PlayAnimCor();
  void Reset();

  void OnEnable() override;

 private:
  void ShowAnim(bool second);

  Vec2 startPos_{0, 0};
  RoutineHandle playAnimCoroutine_;
};

}  // namespace wk
