// Where enemies come from, besides the waves' own lists: abilities that call in more, and spawners that move.

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/MissionManager.h"
#include "battle/units/Castle.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Teleport.h"
#include "engine/core/Random.h"

namespace wk {
namespace {

constexpr float kNearestSpawnerToCastle = 4.2f;
constexpr float kWaypointReach = 1;
constexpr float kPortalTurn = 24;

Vec2 Towards(Vec2 from, Vec2 to) { return SamePosition(from, to) ? Vec2{0, 0} : glm::normalize(to - from); }

// A place on a path, which stays good when the enemy that stood there has gone.
struct PathPlace {
  Vec2 position;
  Waypoints way;
  int waypointIndex;  // the one ahead

  explicit PathPlace(const Enemy& enemy)
      : position(enemy.Owner().Position()),
        way(enemy.way),
        waypointIndex(std::clamp<int>(enemy.waypointIndex, 0, std::ssize(way) - 1)) {}

  Vec2 Ahead() const { return way.at(waypointIndex)->Position(); }
  Vec2 Heading() const { return Towards(position, Ahead()); }
  Vec2 SegmentDirection() const {
    return waypointIndex > 0 ? Towards(way[waypointIndex - 1]->Position(), Ahead()) : Heading();
  }

  // Backwards it keeps to the present line; forwards it stops at the path's end.
  void Walk(float distance) {
    while (distance > Distance(position, Ahead())) {
      distance -= Distance(position, Ahead());
      position = Ahead();
      if (waypointIndex + 1 == std::ssize(way)) return;
      ++waypointIndex;
    }
    position += Heading() * distance;
  }
};

PathPlace SpawnPointOnTileDistance(const Enemy& enemy, int tilesToCastle) {
  PathPlace place(enemy);
  place.Walk((enemy.distanceToCastle - tilesToCastle) * Enemy::kTileSize);
  return place;
}

// The spawner carries its children along, but its path and teleports stay where they are.
void MoveAlone(EnemySpawner& spawner, Vec2 step) {
  std::vector<std::pair<Handle<Object>, Vec2>> fixed;
  const auto fix = [&](const Handle<Object>& object) { fixed.emplace_back(object, object->Position()); };
  for (const Handle<Teleport>& teleport : spawner.Owner().AllInChildren<Teleport>()) {
    fix(teleport->Owner());
    fix(teleport->outPoint);
  }
  std::ranges::for_each(spawner.way->pointList_ground, fix);
  std::ranges::for_each(spawner.way->pointList_fly, fix);
  spawner.Owner().SetPosition(spawner.Owner().Position() + step);
  for (const auto& [object, position] : fixed) object->SetPosition(position);
}

}  // namespace

void MissionManager::SpawnEnemyByAbility(const MobAbilityClass& mobAbility, Enemy& enemy) {
  if (mobAbility.mobSpawnPoint != SpawnPoint::around) StartRoutine(SpawnMobs(&mobAbility, enemy));
}

Routine MissionManager::SpawnMobs(const MobAbilityClass* ability, Handle<Enemy> source) {
  const Handle<EnemySpawner> spawner = source->spawner;
  const int life = source->life;
  PathPlace place(*source);
  Vec2 step = place.Heading() * ability->spawnDistance;
  if (ability->mobSpawnPoint == SpawnPoint::on_distance) {
    place = SpawnPointOnTileDistance(*source, ability->mobSpawnDistanceToCastle);
    step = place.SegmentDirection() * ability->spawnDistance;
  }

  for (int spawned = 0; spawned < ability->mobCount && !GameManager::instance->IsOver(); ++spawned) {
    if (ability->mobSpawnPoint == SpawnPoint::spawner) {
      Random::Pick(enemySpawners)->SpawnEnemy(*ability->mobToSpawn, true);
      ++waveAliveEnemiesCount;
    } else {
      // Beside their source they begin one step behind it.
      const int steps = ability->mobSpawnPoint == SpawnPoint::myself ? spawned - 1 : spawned;
      spawner->SpawnOnPath(place.position + step * static_cast<float>(steps), ability->mobToSpawn->prefab,
                           ability->abilityEffect, place.way, place.waypointIndex);
    }
    co_await Seconds(ability->spawnTimeInterval);
    // The source's object may have gone back to the pool, and come out as another enemy.
    const bool sourceGoesOn = source->life == life && source->OnField();
    if (sourceGoesOn && ability->mobSpawnPoint == SpawnPoint::myself) place = PathPlace(*source);
  }
}

void MissionManager::MoveSpawners() {
  for (const Handle<EnemySpawner>& spawner : enemySpawners) {
    const Vec2 position = spawner->Owner().Position();
    if (Distance(position, Castle::instance->Owner().Position()) < kNearestSpawnerToCastle) return;
    Waypoints& ground = spawner->way->pointList_ground;
    Waypoints& fly = spawner->way->pointList_fly;
    for (Waypoints* path : {&ground, &fly}) {
      const bool atSecondPoint = path->size() > 2 && Distance(position, (*path)[1]->Position()) < kWaypointReach;
      if (atSecondPoint) path->erase(path->begin());
    }
    const Vec2 step = Towards(position, ground.at(1)->Position()) * Enemy::kTileSize;
    MoveAlone(*spawner, step);
    if (spawner->spawnerPS) spawner->spawnerPS->SetRotation(step.x * step.y > 0 ? kPortalTurn : 0);
    for (Waypoints* path : {&ground, &fly}) {
      if (!path->empty()) path->front()->SetPosition(position + step);
    }
  }
}

}  // namespace wk
