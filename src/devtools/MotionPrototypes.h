#pragma once

#include <vector>

#include "engine/core/Object.h"

// Small trials of routines, movement, aiming and counting. They know nothing of the player.
namespace wk {

class Image;
class Text;

// Starts and stops a routine that waits for another, and logs what happens.
class TestCoroutine : public Component {
 public:
  bool isCor1() const { return bool(cor1_); }
  bool isCor2() const { return bool(cor2_); }

  void StartCor1() { cor1_ = StartRoutine(Cor1()); }
  void StartCor2() { cor2_ = StartRoutine(Cor2()); }
  void StopCor1();
  void StopCor2();

 private:
  Routine Cor1();
  Routine Cor2();

  RoutineHandle cor1_, cor2_;
};

// Fades its object's children in one after another, in real time.
class TestMissionAnim : public Component {
 public:
  void PlayAnimations();

  void Start() override { PlayAnimations(); }

 private:
  Routine Reveal();
};

// Wanders from one random point to the next.
class TestTarget : public Component {
 public:
  float speed = 1;

  void Start() override { PickPoint(); }
  void Update() override;

 private:
  void PickPoint();

  Vec2 point_{0, 0};
};

// Visits each of the scene's targets once. They have the same parent as it has.
class TestFollow : public Component {
 public:
  std::vector<Handle<TestTarget>> targets;
  float speed = 1;

  bool Finished() const { return visited_ == targets.size(); }

  void Start() override;
  void Update() override;

 private:
  std::size_t visited_ = 0;
};

// A sector that opens and closes while it points at a target.
class Test_Aim : public Component {
 public:
  Handle<Object> target, center;
  Handle<Image> circle;
  float angle = 0;

  void Update() override;

 private:
  bool opening_ = false;
};

// A label that counts up at every fixed step, and then sets its Animator's flag "IsCounted".
class TestEndStat : public Component {
 public:
  Handle<Text> countText;
  int count = 100;
  int countNow = 0;
  int multiplier = 1;

  void FixedUpdate() override;
};

// The same, one at a time.
using TestResItem = TestEndStat;

}  // namespace wk
