/*
 * Moves, turns, reveals and counts things through the engine's component callbacks. The routines
 * suspend themselves with co_await, while the other components take a small step per Update or
 * FixedUpdate and keep their progress in members. TestFollow gathers the TestTarget objects in
 * Start and then chases them while they go on wandering.
 */
#include "devtools/MotionPrototypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

Routine TestCoroutine::Cor1() {
  Log::Info("Start cor1");
  co_await Seconds(2);
  Log::Info("Finish cor1");
}

Routine TestCoroutine::Cor2() {
  Log::Info("Start cor2");
  StartCor1();
  while (cor1_) co_await NextFrame();
  Log::Info("Start wait");
  co_await Seconds(1);
  Log::Info("Finish cor2");
}

void TestCoroutine::StopCor1() {
  if (cor1_) Log::Info("Stop cor1");
  cor1_.Stop();
}

void TestCoroutine::StopCor2() {
  if (cor2_) Log::Info("Stop cor2");
  cor2_.Stop();
}

void TestMissionAnim::PlayAnimations() {
  // A reveal still under way would otherwise go on switching children on beside the new one.
  StopAllRoutines();
  for (const auto& child : Owner().Children()) child->SetActive(false);
  StartRoutine(Reveal());
}

Routine TestMissionAnim::Reveal() {
  co_await RealSeconds(1);
  for (int index = 0; index < Owner().ChildCount(); ++index) {
    Owner().Child(index).SetActive(true);
    Owner().Child(index).Require<Animator>().Play("ObjectiveFadeIn");
    co_await RealSeconds(0.2f);
  }
}

void TestTarget::PickPoint() { point_ = {Random::Looks().Range(-8.f, 8.f), Random::Looks().Range(-4.f, 4.f)}; }

void TestTarget::Update() {
  Vec2& place = Owner().localPosition;
  if (SamePosition(place, point_)) PickPoint();
  place = MoveTowards(place, point_, speed * Time::Delta());
}

void TestFollow::Start() { targets = World::Get().SceneRoot().AllInChildren<TestTarget>(); }

void TestFollow::Update() {
  constexpr float kNear = 0.1f;
  Vec2& place = Owner().localPosition;
  // Targets already within reach are passed without costing a frame; the first one farther off
  // gets this frame's only step and stays current. An empty list is finished at once.
  for (; !Finished(); ++visited_) {
    const Vec2 goal = targets[visited_]->Owner().localPosition;
    if (Distance(place, goal) <= kNear) continue;
    place = MoveTowards(place, goal, speed * Time::Delta());
    return;
  }
}

void Test_Aim::Update() {
  constexpr float kWidest = 0.15f;
  angle = AngleOf(target->Position() - Owner().Position());
  center->SetRotation(angle - 90);

  float& fill = circle->fillAmount;
  // The direction changes only at the two ends; in between, the last choice holds.
  if (fill <= 0 || fill >= kWidest) opening_ = fill <= 0;
  fill = MoveTowards(fill, opening_ ? kWidest : 0, Time::Delta());
  // Half the sector's angle, which keeps its middle in place: at 0.15 of a circle it spans 54
  // degrees and turns by 27.
  circle->Owner().localRotation = fill * 180;
}

void TestEndStat::FixedUpdate() {
  if (countNow < count) {
    countNow += multiplier;
    countText->text = std::to_string(countNow);
  } else {
    Owner().Require<Animator>().SetFlag("IsCounted", true);
    SetEnabled(false);
  }
}

}  // namespace wk
