/*
 * Takes a matching enemy from the trigger to the exit. OnEnter filters by movement and element,
 * then Carry hides the enemy, waits, moves it and shows it again. InitTeleport must have filled
 * `way` by then, because the exit's waypoint is looked up there.
 */
#include "battle/units/Teleport.h"

#include "battle/units/Enemy.h"
#include "engine/core/Log.h"
#include "engine/triggers/Trigger.h"
#include "frame/AudioManager.h"
#include "frame/PoolManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kPassageSeconds = 0.5f;

}  // namespace

void Teleport::Awake() { Owner().Require<Trigger>().onEnter.Add(this, &Teleport::OnEnter); }

void Teleport::InitTeleport() {
  // A way that is already filled is kept, so a second call changes nothing.
  if (way.empty()) way = moveType == MoveType::fly ? wayClass.pointList_fly : wayClass.pointList_ground;
}

int Teleport::CurrentWaypointIndex() const {
  for (int index = 0; index < std::ssize(way); ++index) {
    // The first match wins if the way passes the exit twice. Without a match the error is logged
    // and the enemy gets index 0, the way's first waypoint.
    if (SamePosition(way[index]->Position(), outPoint->Position())) return index;
  }
  Log::Error("На выходе из телепорта нет путевой точки!");
  return 0;
}

void Teleport::HideEnemy(Enemy& enemy) { enemy.SetHidden(true); }

void Teleport::ShowEnemy(Enemy& enemy) { enemy.SetHidden(false); }

void Teleport::OnEnter(Trigger& other) {
  Enemy* enemy = other.Owner().GetInParents<Enemy>();
  if (!enemy || !enemy->OnField() || enemy->setting->moveType != moveType || enemy->setting->element != element) return;
  StartRoutine(Carry(enemy));
}

Routine Teleport::Carry(Handle<Enemy> enemy) {
  const int life = enemy->life;
  AudioManager::instance->PlayEffectSound(DataManager::instance->setting->effectSound.teleportSound);
  HideEnemy(*enemy);
  PoolManager::GetObject(inOutEffect.name, enemy->Position());
  co_await Seconds(kPassageSeconds);

  // It can still be killed meanwhile, and its object may be another enemy by now.
  if (!enemy || !enemy->OnField() || enemy->life != life) co_return;
  enemy->Owner().SetPosition(outPoint->Position());
  // Position and index must change together, or the enemy would stand at the exit with an index
  // that belongs to the entrance.
  enemy->waypointIndex = CurrentWaypointIndex();
  ShowEnemy(*enemy);
  PoolManager::GetObject(inOutEffect.name, enemy->Position());
}

}  // namespace wk
