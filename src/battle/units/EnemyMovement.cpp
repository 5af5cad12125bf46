#include <algorithm>
#include <cmath>

#include "battle/flow/GameManager.h"
#include "battle/units/Enemy.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "frame/SortOrder.h"

namespace wk {
namespace {

// A new distance is taken only this far past a whole number of tiles.
constexpr float kDistanceWindow = 0.2f;
// The castle's own extent, which distances leave out.
constexpr int kCastleTiles = 2;
constexpr float kDeathAnimationSpeed = 1.3f;

}  // namespace

void Enemy::Update() {
  if (dead || attacked) return;
  if (!GameManager::instance->IsPlaying()) {
    ShownView().speed = 0;
    return;
  }
  if (setting->hasRandMovement) parent->localPosition = wobble_.Step(parent->localPosition, Time::Delta());
  if (waypointIndex < std::ssize(way) && !atCastle_) {
    if (canMove) DoMove();
    SortByHeight();
    CheckDistanceToCastle();
  }
  ShownView().speed = animationSpeed_;
}

// The pool's parent lies at the origin, so an enemy's local position is its place in the world.
void Enemy::DoMove() {
  Vec2& position = Owner().localPosition;
  const Vec2 next = way[waypointIndex]->Position();
  const Vec2 target = !isMoveBack ? next : waypointIndex > 0 ? way[waypointIndex - 1]->Position() : position;
  position = MoveTowards(position, target, curMoveSpeed * speedMult * Time::Delta());
  animationSpeed_ = curMoveSpeed * setting->moveSpeedToAnimMult;
  if (!SamePosition(position, next)) return;
  ++waypointIndex;
  SetViewDirection();
}

void Enemy::SortByHeight() { ShownView().sortingOrder = SortOrder::At(Owner().localPosition.y); }

Skeleton& Enemy::ShownView() const { return frontShown_ ? *spineFront : *spineBack; }

void Enemy::ShowView(bool front) {
  frontShown_ = front;
  spineFront->Owner().SetActive(front);
  spineBack->Owner().SetActive(!front);
}

void Enemy::SetViewDirection() {
  // One that stands on its next waypoint, as at the portal, looks to the one after.
  Vec2 heading{0, 0};
  for (int i = waypointIndex; i < std::ssize(way) && SamePosition(heading, {0, 0}); ++i) {
    heading = way[i]->Position() - Position();
  }
  if (waypointIndex >= std::ssize(way)) return;
  if (heading.y != 0) ShowView(heading.y < 0);
  parent->localScale = {heading.x > 0 ? -1 : 1, 1};
  WalkOn();
}

void Enemy::WalkOn() {
  canMove = true;
  SetAnimation(AnimationType::walk);
}

void Enemy::SetAnimation(AnimationType anim) {
  static constexpr std::array kNames{"walk", "death", "attack"};
  const char* name = kNames.at(static_cast<std::size_t>(anim));
  Skeleton& view = ShownView();
  if (view.Animation() == name) return;
  view.Play(name, anim == AnimationType::walk);
  // A column does not march in step.
  if (anim == AnimationType::walk) return view.Seek(Random::Looks().Range(0.f, 1.f));
  view.speed = animationSpeed_ = anim == AnimationType::death ? kDeathAnimationSpeed : 1;
}

void Enemy::CheckDistanceToCastle() {
  const float distance = Distance(Owner().localPosition, castle->Position());
  if (std::fmod(distance, kTileSize) >= kDistanceWindow) return;
  const int tiles = std::max(RoundToInt(distance / kTileSize) - kCastleTiles, 0);
  if (std::exchange(distanceToCastle, tiles) != tiles) OnCastleDistanceEvent();
}

void Enemy::SendEnemyBack(float duration) {
  sendEnemyBackCoroutine_.Stop();
  sendEnemyBackCoroutine_ = StartRoutine(SendBackCor(duration));
}

Routine Enemy::SendBackCor(float duration) {
  isMoveBack = true;
  co_await Seconds(duration);
  isMoveBack = false;
}

}  // namespace wk
