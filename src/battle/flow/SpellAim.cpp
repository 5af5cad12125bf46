// The SpellManager's gestures, indicators and geometry.

#include "battle/flow/CameraScroller.h"
#include "battle/flow/MissionManager.h"
#include "battle/flow/Spell.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/SpellVisualEffect.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "battle/units/Tower.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/triggers/Triggers.h"
#include "engine/ui/Box.h"
#include "engine/ui/Ui.h"

namespace wk {
namespace {

constexpr float kEdgeRayLength = 150;
constexpr float kTapRadius = 1;

// These types run DragAimCor and claim every touch while they are aimed; a mob spell waits for a
// tap on an enemy instead.
bool IsDragged(SpellControlType type) { return type == SpellControlType::point || type == SpellControlType::line; }

// A finger that has come down on the field in this frame. The one that pressed the spell's button is never such.
const Touch* NewTouchOnField() {
  const Touch* touch = Input::Get().FirstTouch();
  return touch && touch->phase == TouchPhase::began && !Ui::Get().IsOver(touch->position) ? touch : nullptr;
}

// Answers only in the frame when the finger comes down, so a held finger counts once. The unit is
// looked up among the parents of the trigger that was hit.
template <class Unit>
Unit* Tapped(const char* tag) {
  const Touch* touch = NewTouchOnField();
  if (!touch) return nullptr;
  const Trigger* body = Triggers::Get().InCircle(Camera::main->ScreenToWorld(touch->position), kTapRadius, tag);
  return body ? body->Owner().GetInParents<Unit>() : nullptr;
}

}  // namespace

void SpellManager::StartSpellAim(const SpellSetting& spell) {
  if (isCast) return;
  // The previous routine may still be waiting for the finger to lift after its cast. Left running,
  // it would see `isCast` set again or clear the `selectedEnemy` of the new aim.
  aim_.Stop();
  isCast = true;
  // Set before anything below, as the first aim and the indicators take their sizes from it.
  curSpellSetting = &spell;
  AimAlongRoad();
  // DoCastSpell clears `isCast` at once, so such a spell shows no indicator and starts no routine.
  if (spell.spellControlType == SpellControlType::no_aim) return DoCastSpell(spell);

  if (spell.spellControlType == SpellControlType::point) AimInSight();
  ShowDistance(true);
  ShowSplash(spell.spellControlType == SpellControlType::point);
  ShowLine(spell.spellControlType == SpellControlType::line);
  UpdateSplash();
  UpdateLine();
  aim_ = StartRoutine(IsDragged(spell.spellControlType) ? DragAimCor() : MobSpellAimCor());
}

void SpellManager::AimAlongRoad() {
  // The reach is measured from the castle's middle: a distance of 4 tiles gives 4 + 1.5 = 5.5
  // tiles.
  const float reach = Enemy::kTileSize * (curSpellSetting->distance + kCastleRadius);
  spellAngle = DefaultAngle();
  spellPoint = PositionInCircumference(Owner().Position(), reach, spellAngle);
}

// The road may lead out of the picture or under the interface, and a plain tap casts at the first aim: so that aim is
// the nearest point in range where the whole splash can be seen.
void SpellManager::AimInSight() {
  if (!aimView || !Camera::main) return;
  const Rect screen = aimView->ScreenRect();
  const Vec2 corner = Camera::main->ScreenToWorld(screen.min), opposite = Camera::main->ScreenToWorld(screen.max);
  // The ground is seen at a slant, so a splash is half as high as it is wide: a radius of 2 needs
  // a margin of 2 at the sides and 1 above and below.
  const Vec2 splash = Spell::AreaRadius(*curSpellSetting) * Vec2{1, 0.5f};
  const Rect sight{glm::min(corner, opposite) + splash, glm::max(corner, opposite) - splash};
  const Rect range = Rect::Around(Owner().Position(), kRangePerTile * (curSpellSetting->distance + kCastleRadius));
  const Rect allowed = sight.Intersection(range);
  // If the view is too small for the splash, or no part of it is in range, the aim along the road
  // stands.
  if (sight.Empty() || allowed.Empty()) return;
  spellPoint = glm::clamp(spellPoint, allowed.min, allowed.max);
  // Clamping may have taken the point off the road, so the angle is worked out again.
  spellAngle = AngleToTarget(spellPoint);
}

// Runs in two stages: until a finger lands on the field only a moving mouse shifts the aim, then
// the view is locked and the aim follows the finger until it lifts.
Routine SpellManager::DragAimCor() {
  const Input& input = Input::Get();
  // A mouse, unlike a finger, can point before it presses.
  Vec2 pointer = input.Pointer();
  while (!NewTouchOnField()) {
    if (!input.FirstTouch() && input.Pointer() != pointer) AimAt(Camera::main->ScreenToWorld(input.Pointer()));
    pointer = input.Pointer();
    co_await NextFrame();
    // The battle may have ended during the wait, and DropAim has then cleared `isCast`. Going on
    // would lock the camera with no aim left to release it.
    if (!isCast) co_return;
  }
  CameraScroller::instance->LockCamera(true);
  while (isCast) {
    const Touch* touch = input.FirstTouch();
    if (touch && touch->phase == TouchPhase::moved) AimAt(Camera::main->ScreenToWorld(touch->position));
    // Clears `isCast` through DoCastSpell, which ends the loop after this frame.
    if (touch && touch->phase == TouchPhase::ended) CastAtAim();
    co_await NextFrame();
  }
}

Routine SpellManager::MobSpellAimCor() {
  while (isCast) {
    // Repeated each frame because enemies walk in and out of range. A tap on one out of range
    // leaves the aim running.
    UpdateMobs();
    if (Enemy* enemy = Tapped<Enemy>(TriggerTag::enemy)) CastOn(*enemy);
    co_await NextFrame();
  }
  while (Input::Get().FirstTouch()) co_await NextFrame();
  // The chosen enemy is kept until one frame after the finger has lifted. The cast itself has read
  // it by then.
  co_await NextFrame();
  selectedEnemy = nullptr;
}

Routine SpellManager::TowerSpellAimCor() {
  isCast = true;
  AimAlongRoad();
  ShowDistance(true);
  CameraScroller::instance->LockCamera(true);
  while (isCast) {
    UpdateTowers();
    Tower* tower = Tapped<Tower>(TriggerTag::tower);
    // A tap can find a tower out of range, so it must also be among those that UpdateTowers has
    // listed.
    if (tower && std::ranges::count(towerTargetList, tower) > 0) {
      HideAim();
      selectedTower = tower;
      DoCastSpell(*curSpellSetting);
    }
    co_await NextFrame();
  }
  while (Input::Get().FirstTouch()) co_await NextFrame();
  co_await NextFrame();
  // Released only after the finger has lifted, so the touch that chose the tower does not go on to
  // drag the view.
  CameraScroller::instance->LockCamera(false);
  selectedTower = nullptr;
}

// A mob aim may wait a long time for its target, so it leaves the player free to build meanwhile.
bool SpellManager::OwnsTouch() const {
  if (!isCast) return false;
  // The tower list is filled only during a tower aim, which claims every touch as well.
  if (IsDragged(curSpellSetting->spellControlType) || !towerTargetList.empty()) return true;
  const Enemy* enemy = Tapped<Enemy>(TriggerTag::enemy);
  // The selection mark, set by UpdateMobs, tells whether the tapped enemy was in range.
  return enemy && enemy->mobSelection->ActiveSelf();
}

// The angle has to be settled before UpdateLine, which turns the line by it.
void SpellManager::AimAt(Vec2 point) {
  spellPoint = PointIsInRadius(point) ? point : EllipsPoint(point);
  spellAngle = AngleToTarget(spellPoint);
  UpdateSplash();
  UpdateLine();
}

void SpellManager::CastAtAim() {
  HideAim();
  DoCastSpell(*curSpellSetting);
  // Only after the cast, which may place the effect at `spellPoint`.
  spellPoint = Owner().Position();
  CameraScroller::instance->LockCamera(false);
}

// The enemy is stored before DoCastSpell because the Spell takes its target from `selectedEnemy`.
// The angle stays as AimAlongRoad set it, so the shot starts on the road's side of the castle.
bool SpellManager::CastOn(Enemy& enemy) {
  if (!enemy.OnField() || !distanceCollider->Contains(enemy.Position())) return false;
  HideAim();
  selectedEnemy = enemy;
  DoCastSpell(*curSpellSetting);
  return true;
}

// Leaves `isCast` as it is: DoCastSpell or DropAim clears it.
void SpellManager::HideAim() {
  ShowDistance(false);
  ShowSplash(false);
  ShowLine(false);
  enemyTargetList.clear();
  DeselectMobs();
  DeselectTowers();
}

// Called when the battle ends. The running routine notices the cleared `isCast` in its next check
// and finishes; the mana paid is not returned.
void SpellManager::DropAim() {
  if (!isCast) return;
  isCast = false;
  HideAim();
  CameraScroller::instance->LockCamera(false);
}

void SpellManager::ShowIndicator(SpellVisualEffect& indicator, bool show) {
  if (show) indicator.SetupEffect(*curSpellSetting);
  indicator.Owner().SetActive(show);
}

void SpellManager::UpdateSplash() { splashRadiusEffect->Owner().SetPosition(spellPoint); }

// The points are in the line's own frame, from the castle's wall to the aim along x, and the
// rotation turns them towards the target. The width is the full splash, so a radius of 1.5 draws a
// band of 3.
void SpellManager::UpdateLine() {
  lineEffect->Owner().SetRotation(spellAngle);
  const Vec2 gate{Enemy::kTileSize * kCastleRadius, 0};
  const Vec2 end{Distance(Owner().Position(), spellPoint), 0};
  lineBand->points = lineArrows->points = {gate, end};
  lineBand->stroke.startWidth = lineBand->stroke.endWidth = 2 * Spell::AreaRadius(*curSpellSetting);
}

void SpellManager::UpdateMobs() {
  enemyTargetList.clear();
  for (const Handle<Enemy>& enemy : MissionManager::instance->allEnemies) {
    const bool inReach = enemy->OnField() && distanceCollider->Contains(enemy->Position());
    if (inReach) enemyTargetList.push_back(enemy);
    enemy->ShowSelection(inReach);
  }
}

void SpellManager::DeselectMobs() {
  for (const Handle<Enemy>& enemy : MissionManager::instance->allEnemies) enemy->ShowSelection(false);
}

// Towers are only added here, and each is selected once; DeselectTowers empties the list.
void SpellManager::UpdateTowers() {
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    if (!distanceCollider->Contains(tower->Owner().Position()) || std::ranges::count(towerTargetList, tower) > 0)
      continue;
    towerTargetList.push_back(tower);
    tower->Select(true);
  }
}

void SpellManager::DeselectTowers() {
  for (const Handle<Tower>& tower : towerTargetList) {
    // A listed tower may be gone by the time the aim ends.
    if (tower) tower->Select(false);
  }
  towerTargetList.clear();
}

// Dividing by the half-axes turns the ellipse into a circle measured in tiles. For a distance of 3
// the limit is 4.5, which is about 7.97 units sideways but 3.99 up or down; the edge itself counts
// as reached.
bool SpellManager::Reaches(const SpellSetting& spell, Vec2 point) const {
  return glm::length((point - Owner().Position()) / kRangePerTile) <= spell.distance + kCastleRadius;
}

// Each road runs about 26.6 degrees off the horizontal, one unit up or down for two across. Angles
// are in degrees.
float SpellManager::DefaultAngle() {
  switch (Castle::instance->castleDirection) {
    case Castle::CastleDirection::right_up: return 26.6f;
    case Castle::CastleDirection::right_down: return 333.5f;
    case Castle::CastleDirection::left_up: return 153.5f;
    case Castle::CastleDirection::left_down: return 206.6f;
  }
  return 0;
}

float SpellManager::AngleToTarget(Vec2 target) const { return AngleOf(target - Owner().Position()); }

bool SpellManager::PointIsInRadius(Vec2 point) const { return distanceCollider->Bounds().Contains(point); }

// Casts a ray from the point back towards the castle and takes where it meets the range. The point
// must differ from the castle's position, or there is no direction to normalize. If nothing is hit
// within kEdgeRayLength, the result is the world's origin.
Vec2 SpellManager::EllipsPoint(Vec2 point) const {
  const Vec2 homeward = glm::normalize(Owner().Position() - point);
  return Triggers::Get().Ray(point, homeward, kEdgeRayLength, kRangeLayer).value_or(Vec2{0, 0});
}

Vec2 SpellManager::PositionInCircumference(Vec2 centre, float radius, float degrees) {
  return centre + DirectionOf(degrees) * radius;
}

}  // namespace wk
